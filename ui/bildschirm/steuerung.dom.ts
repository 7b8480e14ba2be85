// The screen controller: it holds what the three areas share (the child's records, the
// settings, the voice, the views) and the active area, and routes every event to that area.
import { Stimme, Wachstum, begruessung, bereichRueckmeldung } from "../../companion/index.dom.js";
import { Statistik, Tempo, Verlauf } from "../../core/index.js";
import { EigeneTexte } from "../../copytest/index.js";
import { Fortschritt, LEKTIONEN, type Lektion, zielFuer } from "../../lessons/index.js";
import { element } from "../../profiles/el.dom.js";
import { MODUS } from "../../storage/schluessel.js";
import { aktiverSpeicher, schreiben, type Speicher } from "../../storage/speicher.js";
import { Einstellungen } from "../../settings/index.js";
import {
  AbschriftBereich,
  type Bereich,
  FreiBereich,
  LektionsBereich,
  type Modus,
  gemerkteLektion,
  gemerkteVorlage,
  gemerkterModus,
} from "../bereiche/index.dom.js";
import { Ergebnisdialog } from "../dialoge/index.dom.js";
import { Auswahl } from "../wahl/index.dom.js";
import { type Bildfolge, Reihum, SOFORT } from "./bildfolge.js";
import { Blattansicht } from "./blattansicht.dom.js";
import { bereichKontextBauen } from "./kontext.dom.js";
import { Mumpel } from "./mumpel.dom.js";
import { pausenBeobachten } from "./pausen.dom.js";
import { Rahmen } from "./rahmen.dom.js";
import { seitentakt } from "./seitentakt.dom.js";
import { seiteBeschriften } from "./seitentexte.dom.js";
import { Sicherung } from "./sicherung.js";
import { startseiteUebergeben } from "./startseitenwechsel.dom.js";
import { Tastaturbereich } from "./tastaturbereich.dom.js";

/** Time, chance and storage of a controller; the page's own by default. */
export interface SteuerungOptionen {
  jetzt?: () => number;
  zufall?: () => number;
  speicher?: Speicher;
  imHost?: boolean;
  /** When the screen's regions draw a keystroke; without a graphics chip in turns, else at once. */
  bildfolge?: Bildfolge;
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

  private readonly mumpel: Mumpel;
  private readonly ergebnis = new Ergebnisdialog(() => this.eingabeFokussieren());
  private readonly rahmen = new Rahmen({
    bereichOeffnen: (modus) => this.bereichOeffnen(modus),
    startseiteZeigen: () => this.startseiteZeigen("Wo willst du weitermachen?"),
    blattLeeren: () => this.frei.leeren(),
  });
  private readonly tasten: Tastaturbereich;

  private readonly frei: FreiBereich;
  private readonly lektionen: LektionsBereich;
  private readonly abschrift: AbschriftBereich;
  private bereich: Bereich;
  /** The choice of lesson, copy text or own text. */
  readonly auswahl: Auswahl;

  // While the window is hidden only a running copy needs the tick, to end on time.
  private readonly takt = seitentakt((ganzeSekunde) => this.ticken(ganzeSekunde), () => this.abschrift.laeuft);
  private readonly sicherung: Sicherung;
  private readonly blatt: Blattansicht;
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

    seiteBeschriften(optionen.imHost === true);
    const folge = optionen.bildfolge ?? (document.documentElement.dataset["grafik"] === "software" ? new Reihum() : SOFORT);

    this.statistik = Statistik.laden(speicher);
    this.tempo = Tempo.laden(speicher);
    this.fortschritt = Fortschritt.laden(speicher);
    this.eigeneTexte = EigeneTexte.laden(speicher);
    this.wachstum = Wachstum.laden(speicher);
    this.verlauf = Verlauf.laden(speicher);
    this.einstellungenJetzt = Einstellungen.laden(speicher);
    const { statistik, tempo, verlauf, jetzt } = this;
    this.sicherung = new Sicherung({ speicher, statistik, tempo, verlauf, jetzt, nachVerlauf: () => this.tasten.schwaechenZeigen() });
    this.blatt = new Blattansicht(() => this.bereich.kacheln(), jetzt, () => this.bereich.hauptknopf(), folge);
    this.stimme = new Stimme(this.einstellungenJetzt.stimme);
    this.mumpel = new Mumpel({
      stimme: this.stimme,
      wachstum: this.wachstum,
      fortschritt: this.fortschritt,
      sichern: (schreibe) => this.sichern(schreibe),
      inLektion: () => this.bereich.modus === "lektion",
      eingabeFokussieren: () => this.eingabeFokussieren(),
    });

    this.tasten = new Tastaturbereich({
      statistik,
      tempo,
      jetzt,
      modus: () => this.bereich.modus,
      einstellungen: () => this.einstellungenJetzt,
      sichern: (schreibe) => this.sichern(schreibe),
      eingabeFokussieren: () => this.eingabeFokussieren(),
      folge,
    });
    const kontext = bereichKontextBauen({
      jetzt,
      zufall: this.zufall,
      statistik,
      tempo,
      fortschritt: this.fortschritt,
      tasten: this.tasten,
      speicher,
      sicherung: this.sicherung,
      takt: this.takt,
      blatt: this.blatt,
      mumpel: this.mumpel,
      ergebnis: this.ergebnis,
      folge,
      einstellungen: () => this.einstellungenJetzt,
      auswahl: () => this.auswahl,
      eingabeFokussieren: () => this.eingabeFokussieren(),
    });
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
    this.knoepfeVerbinden();
    pausenBeobachten({ jetzt, takt: this.takt, bereich: () => this.bereich, werteZeigen: () => this.werteZeigen() });

    this.darstellungAnwenden();
    this.fingerleisteZeigen();
    this.mumpel.wachstumZeigen();
    this.modusWechseln(gemerkterModus(speicher), true);
  }

  /** Greets the child and shows the start page; the practice screen behind it is ready. */
  begruessen(): void {
    const gruss = begruessung(this.statistik.anschlaegeGesamt, this.zufall);
    this.sprechen(gruss.satz, gruss.grund, gruss.id);
    this.startseiteZeigen(gruss.satz);
  }

  private knoepfeVerbinden(): void {
    element<HTMLDialogElement>("dialog-wahl").addEventListener("close", () => this.eingabeFokussieren());
  }

  // ——— Typing ———

  /** One typed character. */
  zeichenTippen(zeichen: string): void {
    this.sicherung.angeschlagen();
    this.bereich.tippen(zeichen);
    this.tasten.nachAnschlag();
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

  /** Writes into the child's storage, unless the numbers were deleted. */
  private sichern(schreibe: (speicher: Speicher) => void): void {
    this.sicherung.sichern(schreibe);
  }

  /** Saves the statistics when keystrokes came in since the last save: before the page goes away. */
  offenesSichern(): void {
    this.sicherung.offenesSichern();
  }

  /** Stops every later write of the records in memory (their stored forms are being deleted). */
  verwerfen(): void {
    this.sicherung.verwerfen();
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
    this.tasten.schwaechenZeigen();
    this.blatt.hauptknopfText("Fertig");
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
    startseiteUebergeben(this.rahmen, {
      satz,
      fortschritt: this.fortschritt,
      verlauf: this.verlauf,
      mumpel: this.mumpel,
      ziel: this.zielGenauigkeit,
      jetzt: this.jetzt(),
      oeffnen: (modus, wahl) => this.bereichOeffnen(modus, wahl),
    });
  }

  /** Practises an own text: as the copy text in copy mode, else as the lesson text. */
  eigenenTextUeben(id: string): void {
    this.auswahl.eigenenTextUeben(id);
  }

  // ——— Display ———

  /** Refreshes the four measure tiles. */
  private werteZeigen(): void {
    this.blatt.werte.zeigen();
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
    this.tasten.fingerleisteZeigen();
  }

  /** Puts the settings' font and size on the sheet, then the keyboard visibility. */
  private darstellungAnwenden(): void {
    this.blatt.schriftAnwenden(this.einstellungenJetzt);
    this.tastaturAnwenden();
  }

  /** Shows or hides the key grid as the settings say for the current area. */
  private tastaturAnwenden(): void {
    this.tasten.anwenden();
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
    this.blatt.fuss.feststelltaste(an);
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

  // The tiles show whole seconds: refreshed once a second, a pause's time and speed change
  // in one drawing instead of two.
  private ticken(ganzeSekunde: boolean): void {
    if (ganzeSekunde) this.werteZeigen();
    this.bereich.ticken();
  }
}

