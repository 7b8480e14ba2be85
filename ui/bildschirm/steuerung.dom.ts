// The screen controller: it holds the practice screen's state and conducts its views.
import {
  Stimme,
  Wachstum,
  begruessung,
  bereichRueckmeldung,
  bildFuer,
  spruchZurStufe,
  wachstumSatz,
  zurNaechstenStufe,
} from "../../companion/index.dom.js";
import { FreiesBlatt, Lauf, Statistik, Tempo } from "../../core/index.js";
import { EigeneTexte, alleVorlagen, type Vorlage } from "../../copytest/index.js";
import { Fortschritt, LEKTIONEN, type Lektion, type Lektionsziele } from "../../lessons/index.js";
import { element } from "../../profiles/el.dom.js";
import { LEKTION, MODUS } from "../../profiles/schluessel.js";
import { aktiverSpeicher, schreiben, type Speicher } from "../../profiles/speicher.js";
import { Einstellungen, schriftFuer } from "../../settings/index.js";
import * as abschrift from "../bereiche/abschrift.dom.js";
import { Ergebnisdialog } from "../dialoge/ergebnis.dom.js";
import * as frei from "../bereiche/frei.dom.js";
import { Blattfuss, type Teil } from "../blatt/fuss.dom.js";
import { type Modus, gemerkteLektion, gemerkteVorlage, gemerkterModus, istModus, rekordLesen, rekordSchreiben } from "./gemerkt.js";
import * as lektion from "../bereiche/lektion.dom.js";
import { Mumpelecke } from "./mumpelecke.dom.js";
import { Lektionsrunde } from "../bereiche/runde.js";
import { startseiteBauen } from "../startseite/startseite.dom.js";
import { type Oeffnen, startseiteFuer } from "../startseite/startseite.js";
import { Takt } from "./takt.js";
import { Bildschirmtastatur, type FingerAnsicht, fingerleisteZeichnen } from "../tastatur/tastatur.dom.js";
import { Tastaturschalter } from "../tastatur/tastaturschalter.dom.js";
import { Textanzeige } from "../blatt/textanzeige.dom.js";
import { type WahlQuelle, alleZeigen, wahlZeileBauen } from "../wahl/wahl.dom.js";
import * as wahl from "../wahl/wahlschritte.dom.js";
import { type Kachel, Messkacheln } from "./werte.dom.js";

/** Interval of the tick that refreshes the live measures and ends a copy. */
export const TAKT_MS = 500;

/** Pause between a finished lesson piece and the next step. */
export const SCHRITT_MS = 320;

/** Smallest pause between two refreshes of the copy test's tiles while typing. */
export const KACHEL_MS = 100;

/** Smallest pause between two finger-bar redraws while typing. */
export const LEISTE_MS = 250;

/** The version line of the settings dialog. */
export const STAND = "Klackerlo 1.0.0";

/** The footer inside the native host. */
export const FUSS_IM_HOST = "Läuft offline. Nichts wird gesendet. Deine Zahlen bleiben auf diesem Gerät.";

export type { Modus } from "./gemerkt.js";

/** Time, chance and storage of a controller; the page's own by default. */
export interface SteuerungOptionen {
  jetzt?: () => number;
  zufall?: () => number;
  speicher?: Speicher;
  imHost?: boolean;
}

/** The practice screen's controller; one per page life. */
export class Steuerung implements WahlQuelle {
  modus: Modus = "frei";
  einstellungen: Einstellungen;
  lektion: Lektion;
  eigenerText: string | null = null;
  letzterSatz: string | null = null;
  vorlage: Vorlage;
  abschriftLaeuft = false;
  abschriftBeginn: number | null = null;
  lauf = new Lauf("");
  runde = new Lektionsrunde();
  blatt = new FreiesBlatt();

  readonly statistik: Statistik;
  readonly tempo: Tempo;
  readonly fortschritt: Fortschritt;
  readonly eigeneTexte: EigeneTexte;
  readonly wachstum: Wachstum;
  readonly stimme: Stimme;

  readonly jetzt: () => number;
  readonly zufall: () => number;
  readonly speicher: Speicher;

  readonly zeilen = element("zeilen");
  readonly blattElement = element("blatt");
  private readonly blattfuss = new Blattfuss(element("blatt-fuss"));
  readonly anzeige: Textanzeige;
  readonly tastatur = new Bildschirmtastatur();
  private readonly tastaturElement = element("tastatur");
  private readonly leiste = element("finger-leiste");
  private readonly leistenTitel = element("leiste-titel");
  private readonly kacheln = new Messkacheln();
  private readonly ecke: Mumpelecke;
  private readonly ergebnis: Ergebnisdialog;
  private readonly startseite = element("startseite");
  private readonly knopfStart = element("knopf-start");
  private readonly knopfLeeren = element("knopf-leeren");
  readonly knopfFertig = element("knopf-fertig");
  private readonly buehne: HTMLElement;
  private readonly rubriken: HTMLElement[];
  private readonly schalter: Tastaturschalter;

  private readonly takt = new Takt(TAKT_MS, () => this.ticken());
  private letzteLeiste = 0;
  private letzteKacheln = Number.NEGATIVE_INFINITY;
  /** Counts every new piece, mode switch and start page, so a pending step knows it is stale. */
  private schrittFolge = 0;
  /** A finished piece waits for its next step. */
  pausiert = false;
  /** Set once the numbers were deleted: nothing in memory may be written back any more. */
  private verworfen = false;
  /** Keystrokes were booked in memory since the statistics were last saved. */
  private ungesichert = false;
  /** Called to focus the hidden input; the input module sets it. */
  fokussieren: () => void = () => element("eingabe").focus({ preventScroll: true });
  /** Opens the own-text dialog; the dialog module sets it. */
  eigeneOeffnen: (frisch: boolean) => void = () => undefined;

  /** Looks up the page, loads the child's records and prepares the stored mode. */
  constructor(optionen: SteuerungOptionen = {}) {
    this.jetzt = optionen.jetzt ?? (() => Date.now());
    this.zufall = optionen.zufall ?? Math.random;
    const speicher = optionen.speicher ?? aktiverSpeicher();
    this.speicher = speicher;

    element("e-stand").textContent = STAND;
    const fussSatz = element("fuss-satz");
    // A line about failing saves, shown before the screen came up, stays.
    if (optionen.imHost === true && fussSatz.dataset.fehler !== "1") fussSatz.textContent = FUSS_IM_HOST;

    const buehne = document.querySelector<HTMLElement>("main.buehne");
    if (buehne == null) throw new Error("Element fehlt: buehne");
    this.buehne = buehne;
    this.rubriken = [...document.querySelectorAll<HTMLElement>(".rubrik")];
    for (const id of ["knopf-eigener", "mumpel-blase", "dialog-eigener", "dialog-einstellungen", "dialog-wahl", "fuss-satz"]) element(id);

    this.statistik = Statistik.laden(speicher);
    this.tempo = Tempo.laden(speicher);
    this.fortschritt = Fortschritt.laden(speicher);
    this.eigeneTexte = EigeneTexte.laden(speicher);
    this.wachstum = Wachstum.laden(speicher);
    this.einstellungen = Einstellungen.laden(speicher);
    this.stimme = new Stimme(this.einstellungen.stimme);

    this.lektion = gemerkteLektion(speicher, this.fortschritt);
    this.vorlage = gemerkteVorlage(speicher, this.eigeneTexte);

    this.anzeige = new Textanzeige(this.zeilen);
    this.ecke = new Mumpelecke(() => this.abholen());
    this.ergebnis = new Ergebnisdialog(() => this.eingabeFokussieren());

    element("knopf-eigener").hidden = true;
    this.schalter = new Tastaturschalter(() => this.tastaturUmschalten());

    this.tastatur.tastaturBauen(this.tastaturElement);
    this.knoepfeVerbinden();

    this.darstellungAnwenden();
    this.fingerleisteZeigen();
    this.wachstumZeigen();
    this.modusWechseln(gemerkterModus(speicher), true);
  }

  /** Greets the child and shows the start page; the practice screen behind it is ready. */
  begruessen(): void {
    const gruss = begruessung(this.statistik.anschlaegeGesamt, this.zufall);
    this.sprechen(gruss.satz, gruss.grund, gruss.id);
    this.startseiteZeigen(gruss.satz);
  }

  private knoepfeVerbinden(): void {
    for (const knopf of this.rubriken) {
      const modus = knopf.dataset.modus;
      if (modus == null) continue;
      knopf.addEventListener("click", () => {
        if (istModus(modus)) this.bereichOeffnen(modus);
      });
    }
    this.knopfStart.addEventListener("click", () => this.startseiteZeigen("Wo willst du weitermachen?"));
    this.knopfFertig.addEventListener("click", () => this.hauptknopf());
    this.knopfLeeren.addEventListener("click", () => frei.leeren(this));
    element<HTMLDialogElement>("dialog-wahl").addEventListener("close", () => this.eingabeFokussieren());
  }

  // ——— Typing ———

  /** One typed character. */
  zeichenTippen(zeichen: string): void {
    this.ungesichert = true;
    if (this.modus === "frei") frei.tippen(this, zeichen);
    else if (this.modus === "abschrift") abschrift.tippen(this, zeichen);
    else lektion.tippen(this, zeichen);
    const jetzt = this.jetzt();
    if (jetzt - this.letzteLeiste >= LEISTE_MS) {
      this.letzteLeiste = jetzt;
      this.fingerleisteZeigen();
    }
  }

  /** One backspace. */
  zurueckNehmen(): void {
    if (this.modus === "frei") frei.zurueck(this);
    else if (this.modus === "abschrift") abschrift.zurueck(this);
    else lektion.zurueck(this);
  }

  /** The Escape key: ends a running copy, else evaluates. */
  escapeTaste(): void {
    if (this.modus === "abschrift") abschrift.beenden(this, true);
    else this.auswerten();
  }

  private hauptknopf(): void {
    if (this.modus !== "abschrift") this.auswerten();
    else if (this.abschriftLaeuft) abschrift.beenden(this, true);
    else abschrift.starten(this);
  }

  /** Ends and evaluates the lesson series or the free sheet. */
  auswerten(): void {
    this.taktStoppen();
    this.sichern();
    this.fingerleisteZeigen();
    if (this.modus === "lektion") lektion.auswerten(this);
    else if (this.modus === "frei") frei.auswerten(this);
  }

  /** Saves the statistics of every keystroke so far; also before the page goes away. */
  sichern(): void {
    if (this.verworfen) return;
    this.ungesichert = false;
    this.statistik.speichern(this.speicher);
    this.tempo.speichern(this.speicher);
  }

  /** Saves the statistics when keystrokes came in since the last save: before the page goes away. */
  offenesSichern(): void {
    if (this.ungesichert) this.sichern();
  }

  /** Stops every later write of the records in memory (their stored forms are being deleted). */
  verwerfen(): void {
    this.verworfen = true;
    this.taktStoppen();
  }

  /** False once the numbers were deleted. */
  get speichertNoch(): boolean {
    return !this.verworfen;
  }

  // ——— Modes ———

  /** Switches the screen to a mode and resets that mode's work. */
  modusWechseln(modus: Modus, leise = false): void {
    this.modus = modus;
    schreiben(this.speicher, MODUS, modus);
    this.taktStoppen();
    this.schrittVerwerfen();
    const bereich = bereichRueckmeldung(modus, this.zufall);
    this.sprechen(bereich.satz, bereich.grund, leise ? undefined : bereich.id);
    for (const knopf of this.rubriken) knopf.classList.toggle("an", knopf.dataset.modus === modus);
    this.knopfLeeren.hidden = modus !== "frei";
    this.blattElement.classList.toggle("frei", modus === "frei");
    this.blattElement.classList.toggle("abschrift", modus === "abschrift");
    this.tastaturAnwenden();
    this.abschriftLaeuft = false;
    this.knopfFertig.textContent = "Fertig";
    this.wachstumZeigen();
    if (modus === "abschrift") {
      abschrift.vorbereiten(this);
      this.fingerleisteZeigen();
      this.eingabeFokussieren();
      return;
    }
    if (modus === "frei") frei.vorbereiten(this);
    else this.neuesStueck(true);
    this.wahlZeileBauen();
    this.fingerleisteZeigen();
    this.werteZeigen();
    this.eingabeFokussieren();
  }

  /** Leaves the start page and opens a mode, with a lesson when one is given. */
  bereichOeffnen(modus: Modus, lektionWahl?: Lektion): void {
    this.startseite.hidden = true;
    this.buehne.hidden = false;
    this.knopfStart.classList.remove("an");
    if (lektionWahl != null) {
      this.lektion = lektionWahl;
      this.eigenerText = null;
      schreiben(this.speicher, LEKTION, lektionWahl.id);
    }
    this.modusWechseln(modus);
  }

  /** Shows the start page with the monster's sentence. */
  startseiteZeigen(satz: string): void {
    this.taktStoppen();
    this.schrittVerwerfen();
    this.buehne.hidden = true;
    this.startseite.hidden = false;
    for (const knopf of this.rubriken) knopf.classList.remove("an");
    this.knopfStart.classList.add("an");
    const oeffnen: Oeffnen = (modus, wahl) => this.bereichOeffnen(modus, wahl);
    const name = (document.getElementById("kind-name")?.textContent ?? "").trim();
    const stufe = this.wachstum.stufe(this.fortschritt, LEKTIONEN);
    startseiteBauen(this.startseite, startseiteFuer({ name, satz, fortschritt: this.fortschritt, stufe, oeffnen }));
  }

  /** The start page is shown. */
  get aufStartseite(): boolean {
    return !this.startseite.hidden;
  }

  /** Starts the next lesson piece, in a fresh series when asked. */
  neuesStueck(neueSerie = false): void {
    this.schrittVerwerfen();
    if (neueSerie) {
      this.runde = new Lektionsrunde();
      this.taktStoppen();
    }
    lektion.stueckBeginnen(this);
  }

  /** Waits the step after a finished piece, then runs `weiter` unless something moved on. */
  schrittPlanen(weiter: () => void): void {
    const folge = ++this.schrittFolge;
    this.pausiert = true;
    window.setTimeout(() => {
      if (folge !== this.schrittFolge) return;
      this.pausiert = false;
      weiter();
    }, SCHRITT_MS);
  }

  private schrittVerwerfen(): void {
    this.schrittFolge++;
    this.pausiert = false;
  }

  // ——— Choice row (WahlQuelle) ———

  get lektionsziele(): Lektionsziele {
    return this.einstellungen.lektionsziele;
  }

  /** The copy texts in choice order. */
  alleVorlagen(): Vorlage[] {
    return alleVorlagen(this.eigeneTexte);
  }

  /** Rebuilds the choice row. */
  wahlZeileBauen(): void {
    wahlZeileBauen(this);
  }

  /** Opens the choice dialog. */
  alleZeigen(): void {
    alleZeigen(this);
  }

  /** Steps to the previous or next lesson; nothing at the ends. */
  lektionBlaettern(schritt: number): void {
    wahl.lektionBlaettern(this, schritt);
  }

  /** Steps through the copy texts; nothing at the ends or while a copy runs. */
  vorlageBlaettern(schritt: number): void {
    wahl.vorlageBlaettern(this, schritt);
  }

  /** Makes a lesson current and starts a fresh series over it. */
  lektionWaehlen(lektionWahl: Lektion): void {
    wahl.lektionWaehlen(this, lektionWahl);
  }

  /** Makes a copy text current and prepares a copy over it; nothing while a copy runs. */
  vorlageWaehlen(vorlageWahl: Vorlage): void {
    wahl.vorlageWaehlen(this, vorlageWahl);
  }

  /** Practises an own text: as the copy text in copy mode, else as the lesson text. */
  eigenenTextUeben(id: string): void {
    wahl.eigenenTextUeben(this, id);
  }

  // ——— Display ———

  /** Refreshes the four measure tiles. */
  werteZeigen(): void {
    let kacheln: Kachel[];
    if (this.modus === "frei") kacheln = frei.kacheln(this);
    else if (this.modus === "abschrift") kacheln = abschrift.kacheln(this);
    else kacheln = lektion.kacheln(this);
    this.kacheln.zeigen(kacheln);
  }

  /**
   * Refreshes the tiles after a keystroke of the copy test at most once per `KACHEL_MS`: scoring
   * goes over every keystroke so far, which a long copy would otherwise pay on every key. The
   * tick refreshes them anyway.
   */
  werteNachAnschlag(): void {
    const jetzt = this.jetzt();
    if (jetzt - this.letzteKacheln < KACHEL_MS) return;
    this.letzteKacheln = jetzt;
    this.werteZeigen();
  }

  /** Fills and opens the result dialog, and lets the monster say its line. */
  ergebnisZeigen(kacheln: readonly Kachel[], satz: string, grund: string, titel: string, id?: string): void {
    this.sprechen(satz, grund, id);
    this.ergebnis.zeigen(titel, kacheln, satz, grund);
  }

  /** Shows a line in the bubble and, with an id, lets the voice say it. */
  sprechen(satz: string, grund: string, id?: string): void {
    this.ecke.sprechen(satz, grund);
    if (id != null) this.stimme.sagen(id);
  }

  /** Shows the monster's stage, a waiting stage and the way to the next. */
  wachstumZeigen(): void {
    const stufe = this.wachstum.stufe(this.fortschritt, LEKTIONEN);
    const wartet = this.wachstum.offene(this.fortschritt, LEKTIONEN) != null;
    const weg = zurNaechstenStufe(this.fortschritt, LEKTIONEN);
    this.ecke.wachstum({
      bild: bildFuer(stufe),
      wartet,
      anteil: weg.anteil,
      text: wachstumSatz(wartet, weg.fehlt, this.modus === "lektion"),
    });
  }

  private abholen(): void {
    if (this.wachstum.offene(this.fortschritt, LEKTIONEN) == null) return;
    const stufe = this.wachstum.abholen(this.fortschritt, LEKTIONEN);
    if (!this.verworfen) this.wachstum.speichern(this.speicher);
    this.wachstumZeigen();
    const spruch = spruchZurStufe(stufe);
    this.sprechen(spruch.text, "Stufe " + stufe + " von 5", spruch.id);
  }

  /** Redraws the finger bar: tempo in free practice, hits elsewhere. */
  fingerleisteZeigen(): void {
    const ansicht: FingerAnsicht =
      this.modus === "frei" ? { art: "tempo", tempo: this.tempo } : { art: "treffer", statistik: this.statistik };
    const titel = this.modus === "frei" ? "Tempo je Finger" : "Treffer je Finger";
    fingerleisteZeichnen(this.leiste, ansicht);
    if (this.leistenTitel.textContent !== titel) this.leistenTitel.textContent = titel;
    this.leiste.setAttribute("aria-label", titel);
  }

  /** Puts the settings' font and size on the sheet, then the keyboard visibility. */
  darstellungAnwenden(): void {
    const wurzel = document.documentElement.style;
    wurzel.setProperty("--text-schrift", schriftFuer(this.einstellungen.darstellung.schrift).css);
    wurzel.setProperty("--text-groesse", String(this.einstellungen.darstellung.groesse));
    this.tastaturAnwenden();
  }

  /** Shows or hides the key grid as the settings say for the current mode. */
  tastaturAnwenden(): void {
    this.schalter.anwenden(this.einstellungen.tastatur[this.modus]);
  }

  private tastaturUmschalten(): void {
    this.einstellungen.tastatur[this.modus] = !this.einstellungen.tastatur[this.modus];
    if (!this.verworfen) Einstellungen.speichern(this.einstellungen, this.speicher);
    this.tastaturAnwenden();
    this.eingabeFokussieren();
  }

  /** Takes settings the dialog accepted: saves them and applies them to the screen. */
  einstellungenUebernehmen(neu: Einstellungen): void {
    this.einstellungen = neu;
    if (!this.verworfen) Einstellungen.speichern(neu, this.speicher);
    this.stimme.einstellen(neu.stimme);
    this.darstellungAnwenden();
    if (this.modus === "abschrift") abschrift.vorbereiten(this);
    this.wahlZeileBauen();
    this.werteZeigen();
    this.eingabeFokussieren();
  }

  /** Sets the line under the sheet from text and markup pieces. */
  fussSetzen(...teile: Teil[]): void {
    this.blattfuss.setzen(teile);
  }

  /** Caps Lock turned every letter around: the line under the sheet says so until it is off. */
  feststelltaste(an: boolean): void {
    this.blattfuss.feststelltaste(an);
  }

  /** The monster's current growth stage. */
  get stufe(): number {
    return this.wachstum.stufe(this.fortschritt, LEKTIONEN);
  }

  /** Focuses the hidden input, unless the start page is shown. */
  eingabeFokussieren(): void {
    if (!this.aufStartseite) this.fokussieren();
  }

  // ——— Tick ———

  /** Starts the 500 ms tick unless it runs. */
  taktStarten(): void {
    this.takt.starten();
  }

  /** Stops the tick. */
  taktStoppen(): void {
    this.takt.stoppen();
  }

  private ticken(): void {
    this.werteZeigen();
    if (this.modus === "abschrift" && this.abschriftLaeuft && abschrift.restMs(this) <= 0) abschrift.beenden(this, false);
  }

  /** The stored speed record, or null when there is none. */
  rekordLesen(): number | null {
    return rekordLesen(this.speicher);
  }

  /** Writes a new speed record. */
  rekordSchreiben(apm: number): void {
    if (!this.verworfen) rekordSchreiben(this.speicher, apm);
  }
}
