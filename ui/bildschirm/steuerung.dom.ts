// The screen controller: it holds what the three areas share (the child's records, the
// settings, the voice, the views) and the active area, and routes every event to that area.
import { Stimme, Wachstum, begruessung, bereichRueckmeldung, poseBildFuer, poseFuerSpruch } from "../../companion/index.dom.js";
import { type Auswertung, Statistik, Tempo, Verlauf } from "../../core/index.js";
import { EigeneTexte } from "../../copytest/index.js";
import { Fortschritt, LEKTIONEN, type Lektion, zielFuer } from "../../lessons/index.js";
import { element } from "../../profiles/el.dom.js";
import { MODUS } from "../../storage/schluessel.js";
import { aktiverSpeicher, schreiben, type Speicher } from "../../storage/speicher.js";
import { Einstellungen, schriftFuer } from "../../settings/index.js";
import {
  AbschriftBereich,
  type Bereich,
  type BereichKontext,
  FreiBereich,
  LektionsBereich,
  type Modus,
  gemerkteLektion,
  gemerkteVorlage,
  gemerkterModus,
} from "../bereiche/index.dom.js";
import { Blattfuss, Messkacheln, Textanzeige } from "../blatt/index.dom.js";
import { Ergebnisdialog } from "../dialoge/index.dom.js";
import { type Oeffnen, startseiteFuer, wegKarteBauen } from "../startseite/index.dom.js";
import { Bildschirmtastatur, Fingerleiste, Tastaturschalter, WoHaktEs } from "../tastatur/index.dom.js";
import { Auswahl } from "../wahl/index.dom.js";
import { Mumpel } from "./mumpel.dom.js";
import { Rahmen } from "./rahmen.dom.js";
import { Takt } from "./takt.js";

/** Interval of the tick that refreshes the live measures and ends a copy. */
const TAKT_MS = 500;

/** Smallest pause between two refreshes of the copy test's tiles while typing. */
const KACHEL_MS = 100;

/** The dialogs while which the child cannot type: the lesson and free clocks stand still. */
const PAUSE_DIALOGE = ["dialog-einstellungen", "dialog-wahl", "dialog-eigener"];

/** Smallest pause between two finger-bar redraws while typing. */
const LEISTE_MS = 250;

/** The version line of the settings dialog. */
const VERSIONSZEILE = "Klackerlo 1.0.0";

/** The footer inside the native host. */
const FUSS_IM_HOST = "Läuft offline. Nichts wird gesendet. Deine Zahlen bleiben auf diesem Gerät.";

/** Time, chance and storage of a controller; the page's own by default. */
export interface SteuerungOptionen {
  jetzt?: () => number;
  zufall?: () => number;
  speicher?: Speicher;
  imHost?: boolean;
}

/** The practice screen's controller; one per page life. */
export class Steuerung {
  private einstellungenJetzt: Einstellungen;
  readonly statistik: Statistik;
  readonly tempo: Tempo;
  readonly fortschritt: Fortschritt;
  readonly eigeneTexte: EigeneTexte;
  readonly wachstum: Wachstum;
  readonly verlauf: Verlauf;
  readonly stimme: Stimme;

  /** The page's clock. */
  readonly jetzt: () => number;
  private readonly zufall: () => number;
  private readonly speicher: Speicher;

  private readonly blattfuss = new Blattfuss(element("blatt-fuss"));
  private readonly anzeige = new Textanzeige(element("zeilen"));
  private readonly tastatur = new Bildschirmtastatur();
  private readonly leiste = new Fingerleiste();
  private readonly kacheln = new Messkacheln();
  private readonly mumpel: Mumpel;
  private readonly ergebnis = new Ergebnisdialog(() => this.eingabeFokussieren());
  private readonly knopfFertig = element("knopf-fertig");
  private readonly rahmen = new Rahmen({
    bereichOeffnen: (modus) => this.bereichOeffnen(modus),
    startseiteZeigen: () => this.startseiteZeigen("Wo willst du weitermachen?"),
    blattLeeren: () => this.frei.leeren(),
  });
  private readonly schalter = new Tastaturschalter(() => this.tastaturUmschalten());
  private readonly woHakt: WoHaktEs;

  private readonly frei: FreiBereich;
  private readonly lektionen: LektionsBereich;
  private readonly abschrift: AbschriftBereich;
  private bereich: Bereich;
  /** The choice of lesson, copy text or own text. */
  readonly auswahl: Auswahl;

  // While the window is hidden only a running copy needs the tick, to end on time.
  private readonly takt = new Takt(TAKT_MS, () => this.ticken(), () => this.abschrift.laeuft);
  private letzteLeiste = 0;
  private letzteKacheln = Number.NEGATIVE_INFINITY;
  /** The refresh that shows the tiles' final figures after a burst of keys. */
  private kachelNachlauf: number | null = null;
  /** Since when a dialog holds the clocks, the area it holds, and whether the tick ran before. */
  private pause: { seit: number; bereich: Bereich; takt: boolean } | null = null;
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

    element("e-stand").textContent = VERSIONSZEILE;
    const fussSatz = element("fuss-satz");
    // A line about failing saves, shown before the screen came up, stays.
    if (optionen.imHost === true && fussSatz.dataset.fehler !== "1") fussSatz.textContent = FUSS_IM_HOST;
    for (const id of ["knopf-eigener", "mumpel-blase", "dialog-eigener", "dialog-einstellungen", "dialog-wahl", "fuss-satz"]) element(id);

    this.statistik = Statistik.laden(speicher);
    this.tempo = Tempo.laden(speicher);
    this.fortschritt = Fortschritt.laden(speicher);
    this.eigeneTexte = EigeneTexte.laden(speicher);
    this.wachstum = Wachstum.laden(speicher);
    this.verlauf = Verlauf.laden(speicher);
    this.einstellungenJetzt = Einstellungen.laden(speicher);
    this.stimme = new Stimme(this.einstellungenJetzt.stimme);
    this.mumpel = new Mumpel({
      stimme: this.stimme,
      wachstum: this.wachstum,
      fortschritt: this.fortschritt,
      sichern: (schreibe) => this.sichern(schreibe),
      inLektion: () => this.bereich.modus === "lektion",
      eingabeFokussieren: () => this.eingabeFokussieren(),
    });

    const kontext = this.bereichKontext();
    this.frei = new FreiBereich(kontext);
    this.lektionen = new LektionsBereich(kontext, gemerkteLektion(speicher, this.fortschritt));
    this.abschrift = new AbschriftBereich(kontext, gemerkteVorlage(speicher, this.eigeneTexte));
    this.bereich = this.frei;
    this.auswahl = new Auswahl({
      lektionen: this.lektionen,
      abschrift: this.abschrift,
      fortschritt: this.fortschritt,
      eigeneTexte: this.eigeneTexte,
      modus: () => this.bereich.modus,
      lektionsziele: () => this.einstellungenJetzt.lektionsziele,
      dauerMinuten: () => this.einstellungenJetzt.abschrift.dauerMinuten,
      modusWechseln: (modus) => this.modusWechseln(modus),
      eingabeFokussieren: () => this.eingabeFokussieren(),
      eigeneOeffnen: (frisch) => this.eigeneOeffnen(frisch),
      grussZeigen: () => this.grussZeigen(),
    });

    element("knopf-eigener").hidden = true;
    this.tastatur.tastaturBauen(element("tastatur"));
    this.woHakt = new WoHaktEs({
      tastatur: this.tastatur,
      tastenfeld: element("tastatur"),
      vor: element("leiste-titel"),
      werte: () => ({ statistik: this.statistik, tempo: this.tempo }),
      danach: () => this.eingabeFokussieren(),
    });
    this.knoepfeVerbinden();
    this.pausenBeobachten();
    document.addEventListener("visibilitychange", () => this.takt.sichtbarkeit(document.hidden));

    this.darstellungAnwenden();
    this.fingerleisteZeigen();
    this.mumpel.wachstumZeigen();
    this.modusWechseln(gemerkterModus(speicher), true);
  }

  /** The narrow view of the screen the areas work through. */
  private bereichKontext(): BereichKontext {
    return {
      jetzt: this.jetzt,
      zufall: this.zufall,
      statistik: this.statistik,
      tempo: this.tempo,
      fortschritt: this.fortschritt,
      anzeige: this.anzeige,
      tastatur: this.tastatur,
      einstellungen: () => this.einstellungenJetzt,
      lesen: (laden) => laden(this.speicher),
      sichern: (schreibe) => this.sichern(schreibe),
      statistikSichern: () => this.statistikSichern(),
      verlaufBuchen: (auswertung, geschafft) => this.verlaufBuchen(auswertung, geschafft),
      fussSetzen: (...teile) => this.blattfuss.setzen(teile),
      hauptknopfText: (text, haupt) => this.hauptknopfText(text, haupt),
      taktStarten: () => this.takt.starten(),
      taktStoppen: () => this.takt.stoppen(),
      werteZeigen: () => this.werteZeigen(),
      werteNachAnschlag: () => this.werteNachAnschlag(),
      fingerleisteZeigen: () => this.fingerleisteZeigen(),
      wachstumZeigen: () => this.mumpel.wachstumZeigen(),
      wahlZeileBauen: () => this.auswahl.zeileBauen(),
      eingabeFokussieren: () => this.eingabeFokussieren(),
      sprechen: (satz, grund, id) => this.sprechen(satz, grund, id),
      mumpelRegen: (richtig) => this.mumpel.anschlag(richtig, this.jetzt()),
      ergebnisZeigen: (kacheln, satz, grund, titel, id, weiter, pose) => {
        this.sprechen(satz, grund, id);
        const haltung = pose ?? (id == null ? "mut" : poseFuerSpruch(id));
        const naechste =
          weiter == null ? undefined : { text: "Weiter mit " + weiter.name, los: () => this.auswahl.lektionWaehlen(weiter) };
        this.ergebnis.zeigen(titel, kacheln, satz, grund, poseBildFuer(this.stufe, haltung), naechste);
      },
    };
  }

  /** Greets the child and shows the start page; the practice screen behind it is ready. */
  begruessen(): void {
    const gruss = begruessung(this.statistik.anschlaegeGesamt, this.zufall);
    this.sprechen(gruss.satz, gruss.grund, gruss.id);
    this.startseiteZeigen(gruss.satz);
  }

  private knoepfeVerbinden(): void {
    this.knopfFertig.addEventListener("click", () => this.bereich.hauptknopf());
    element<HTMLDialogElement>("dialog-wahl").addEventListener("close", () => this.eingabeFokussieren());
  }

  /**
   * Time runs only while the child can type: while the settings, the choice or the own texts
   * are open, the lesson and free clocks stand still and the tick rests; the time the dialog
   * was open is then left out of the run. The copy keeps its own clock.
   */
  private pausenBeobachten(): void {
    const dialoge = PAUSE_DIALOGE.map((id) => element<HTMLDialogElement>(id));
    const pruefen = (): void => {
      const offen = dialoge.some((d) => d.open);
      if (offen && this.pause == null) {
        const takt = this.bereich.modus !== "abschrift" && this.takt.laeuft;
        if (takt) this.takt.stoppen();
        this.pause = { seit: this.jetzt(), bereich: this.bereich, takt };
      } else if (!offen && this.pause != null) {
        const { seit, bereich, takt } = this.pause;
        this.pause = null;
        if (bereich !== this.bereich) return;
        bereich.pauseAuslassen(this.jetzt() - seit);
        if (takt) this.takt.starten();
        this.werteZeigen();
      }
    };
    const beobachter = new MutationObserver(pruefen);
    for (const dialog of dialoge) beobachter.observe(dialog, { attributes: true, attributeFilter: ["open"] });
  }

  // ——— Typing ———

  /** One typed character. */
  zeichenTippen(zeichen: string): void {
    this.ungesichert = true;
    this.bereich.tippen(zeichen);
    const jetzt = this.jetzt();
    if (jetzt - this.letzteLeiste >= LEISTE_MS) {
      this.letzteLeiste = jetzt;
      this.fingerleisteZeigen();
    }
  }

  /** One backspace. */
  zurueckNehmen(): void {
    this.bereich.zurueck();
  }

  /** The Escape key: ends a running copy, else evaluates. */
  escapeTaste(): void {
    this.bereich.escape();
  }

  // ——— Saving ———

  /**
   * Every write of the records in memory goes through here: once the numbers were deleted,
   * nothing is written back any more.
   */
  private sichern(schreibe: (speicher: Speicher) => void): void {
    if (!this.verworfen) schreibe(this.speicher);
  }

  /** Saves the statistics of every keystroke so far. */
  private statistikSichern(): void {
    this.ungesichert = false;
    this.sichern((speicher) => {
      this.statistik.speichern(speicher);
      this.tempo.speichern(speicher);
    });
  }

  /** Books an evaluation into the practice over time, saves it and redraws the weak keys. */
  private verlaufBuchen(auswertung: Auswertung, geschafft?: string): void {
    const jetzt = this.jetzt();
    this.verlauf.buchen(auswertung, jetzt);
    if (geschafft != null) this.verlauf.geschafftBuchen(geschafft, jetzt);
    this.sichern((speicher) => this.verlauf.speichern(speicher));
    this.woHakt.aktualisieren();
  }

  /** Saves the statistics when keystrokes came in since the last save: before the page goes away. */
  offenesSichern(): void {
    if (this.ungesichert) this.statistikSichern();
  }

  /** Stops every later write of the records in memory (their stored forms are being deleted). */
  verwerfen(): void {
    this.verworfen = true;
    this.takt.stoppen();
  }

  // ——— Areas ———

  /** Switches the screen to an area and resets that area's work. */
  modusWechseln(modus: Modus, leise = false): void {
    this.bereich.verlassen();
    this.bereich = modus === "frei" ? this.frei : modus === "lektion" ? this.lektionen : this.abschrift;
    this.sichern((speicher) => schreiben(speicher, MODUS, modus));
    this.takt.stoppen();
    const bereich = bereichRueckmeldung(modus, this.zufall);
    this.sprechen(bereich.satz, bereich.grund, leise ? undefined : bereich.id);
    this.rahmen.bereichZeigen(modus);
    this.tastaturAnwenden();
    this.woHakt.aktualisieren();
    this.hauptknopfText("Fertig");
    this.mumpel.wachstumZeigen();
    this.bereich.betreten();
    // The copy builds its choice row and tiles while it prepares.
    if (modus !== "abschrift") {
      this.auswahl.zeileBauen();
      this.fingerleisteZeigen();
      this.werteZeigen();
    } else this.fingerleisteZeigen();
    this.eingabeFokussieren();
  }

  /** Leaves the start page and opens an area, with a lesson when one is given. */
  bereichOeffnen(modus: Modus, lektionWahl?: Lektion): void {
    this.rahmen.buehneZeigen();
    if (lektionWahl != null) this.lektionen.lektionSetzen(lektionWahl);
    this.modusWechseln(modus);
  }

  /** Shows the start page with the monster's sentence. */
  startseiteZeigen(satz: string): void {
    this.takt.stoppen();
    this.bereich.verlassen();
    const oeffnen: Oeffnen = (modus, wahl) => this.bereichOeffnen(modus, wahl);
    const name = (document.getElementById("kind-name")?.textContent ?? "").trim();
    const abholen = this.mumpel.wartet
      ? () => {
          this.bereichOeffnen("lektion");
          this.mumpel.abholen();
        }
      : undefined;
    this.rahmen.startseiteZeigen(
      startseiteFuer({ name, satz, fortschritt: this.fortschritt, stufe: this.stufe, oeffnen, abholen }),
      wegKarteBauen(this.verlauf, this.zielGenauigkeit, this.stufe, this.jetzt()),
    );
  }

  /** Practises an own text: as the copy text in copy mode, else as the lesson text. */
  eigenenTextUeben(id: string): void {
    this.auswahl.eigenenTextUeben(id);
  }

  // ——— Display ———

  /** Refreshes the four measure tiles. */
  private werteZeigen(): void {
    this.kacheln.zeigen(this.bereich.kacheln());
  }

  /**
   * Refreshes the tiles after a keystroke of the copy test at most once per `KACHEL_MS`: scoring
   * goes over every keystroke so far, which a long copy would otherwise pay on every key. A key
   * that falls inside the pause gets a refresh at its end, so the final figures show at once.
   */
  private werteNachAnschlag(): void {
    const warten = KACHEL_MS - (this.jetzt() - this.letzteKacheln);
    if (warten <= 0) {
      this.letzteKacheln = this.jetzt();
      this.werteZeigen();
      return;
    }
    // The last key of a burst still shows: one refresh follows when the pause is over.
    this.kachelNachlauf ??= window.setTimeout(() => {
      this.kachelNachlauf = null;
      this.letzteKacheln = this.jetzt();
      this.werteZeigen();
    }, warten);
  }

  /** The main button under the sheet: its label, and the primary look unless `haupt` is false. */
  private hauptknopfText(text: string, haupt = true): void {
    this.knopfFertig.textContent = text;
    this.knopfFertig.classList.toggle("haupt", haupt);
  }

  /** The current area's greeting in the bubble, without voice: what the bubble said before belongs to other work. */
  private grussZeigen(): void {
    const gruss = bereichRueckmeldung(this.bereich.modus, this.zufall);
    this.sprechen(gruss.satz, gruss.grund);
  }

  /** Shows a line in the bubble and, with an id, lets the voice say it. */
  sprechen(satz: string, grund: string, id?: string): void {
    this.mumpel.sprechen(satz, grund, id);
  }

  /** Redraws the finger bar: tempo in free practice, hits elsewhere. */
  private fingerleisteZeigen(): void {
    this.leiste.zeigen(this.bereich.modus === "frei" ? { art: "tempo", tempo: this.tempo } : { art: "treffer", statistik: this.statistik });
  }

  /** Puts the settings' font and size on the sheet, then the keyboard visibility. */
  private darstellungAnwenden(): void {
    const wurzel = document.documentElement.style;
    wurzel.setProperty("--text-schrift", schriftFuer(this.einstellungenJetzt.darstellung.schrift).css);
    wurzel.setProperty("--text-groesse", String(this.einstellungenJetzt.darstellung.groesse));
    this.tastaturAnwenden();
  }

  /** Shows or hides the key grid as the settings say for the current area. */
  private tastaturAnwenden(): void {
    this.schalter.anwenden(this.einstellungenJetzt.tastatur[this.bereich.modus]);
  }

  private tastaturUmschalten(): void {
    const tastatur = this.einstellungenJetzt.tastatur;
    tastatur[this.bereich.modus] = !tastatur[this.bereich.modus];
    this.sichern((speicher) => Einstellungen.speichern(this.einstellungenJetzt, speicher));
    this.tastaturAnwenden();
    this.eingabeFokussieren();
  }

  /** The settings in force. */
  get einstellungen(): Einstellungen {
    return this.einstellungenJetzt;
  }

  /** Takes settings the dialog accepted: saves them and applies them to the screen. */
  einstellungenUebernehmen(neu: Einstellungen): void {
    this.einstellungenJetzt = neu;
    this.sichern((speicher) => Einstellungen.speichern(neu, speicher));
    this.stimme.einstellen(neu.stimme);
    this.darstellungAnwenden();
    if (this.bereich === this.abschrift) this.abschrift.vorbereiten();
    this.auswahl.zeileBauen();
    this.werteZeigen();
    this.eingabeFokussieren();
  }

  /** Caps Lock turned every letter around: the line under the sheet says so until it is off. */
  feststelltaste(an: boolean): void {
    this.blattfuss.feststelltaste(an);
  }

  /** The accuracy goal of the lesson the child works towards: at or above it a day is green. */
  get zielGenauigkeit(): number {
    return zielFuer(this.fortschritt.naechste(LEKTIONEN), this.einstellungenJetzt.lektionsziele).genauigkeit;
  }

  /** The monster's current growth stage. */
  get stufe(): number {
    return this.mumpel.stufe;
  }

  /** Focuses the hidden input, unless the start page is shown. */
  eingabeFokussieren(): void {
    if (!this.rahmen.aufStartseite) this.fokussieren();
  }

  private ticken(): void {
    this.werteZeigen();
    this.bereich.ticken();
  }
}

