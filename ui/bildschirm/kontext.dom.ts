// The narrow view of the screen the practice areas work through, made of the controller's parts.
import { poseBildFuer, poseFuerSpruch } from "../../companion/index.dom.js";
import type { Statistik, Tempo } from "../../core/index.js";
import type { Fortschritt } from "../../lessons/index.js";
import type { Einstellungen } from "../../settings/index.js";
import type { Speicher } from "../../storage/speicher.js";
import type { BereichKontext } from "../bereiche/index.dom.js";
import type { Ergebnisdialog } from "../dialoge/index.dom.js";
import type { Auswahl } from "../wahl/index.dom.js";
import type { Bildfolge } from "./bildfolge.js";
import type { Blattansicht } from "./blattansicht.dom.js";
import type { Mumpel } from "./mumpel.dom.js";
import type { Sicherung } from "./sicherung.js";
import type { Takt } from "./takt.js";
import type { Tastaturbereich } from "./tastaturbereich.dom.js";

/** The controller's parts an area's context lends out. */
export interface KontextTeile {
  readonly jetzt: () => number;
  readonly zufall: () => number;
  readonly statistik: Statistik;
  readonly tempo: Tempo;
  readonly fortschritt: Fortschritt;
  readonly tasten: Tastaturbereich;
  readonly speicher: Speicher;
  readonly sicherung: Sicherung;
  readonly takt: Takt;
  readonly blatt: Blattansicht;
  readonly mumpel: Mumpel;
  readonly ergebnis: Ergebnisdialog;
  /** When the screen's regions draw a keystroke. */
  readonly folge: Bildfolge;
  einstellungen(): Einstellungen;
  /** The choice, made after the areas. */
  auswahl(): Auswahl;
  eingabeFokussieren(): void;
}

/** The context the areas get instead of the controller. */
export function bereichKontextBauen(t: KontextTeile): BereichKontext {
  return {
    jetzt: t.jetzt,
    zufall: t.zufall,
    statistik: t.statistik,
    tempo: t.tempo,
    fortschritt: t.fortschritt,
    anzeige: t.blatt.anzeige,
    tastatur: t.tasten.tastatur,
    einstellungen: () => t.einstellungen(),
    lesen: (laden) => laden(t.speicher),
    sichern: (schreibe) => t.sicherung.sichern(schreibe),
    statistikSichern: () => t.sicherung.statistikSichern(),
    verlaufBuchen: (auswertung, geschafft) => t.sicherung.verlaufBuchen(auswertung, geschafft),
    fussSetzen: (...teile) => t.blatt.fuss.setzen(teile),
    hauptknopfText: (text, haupt) => t.blatt.hauptknopfText(text, haupt),
    taktStarten: () => t.takt.starten(),
    taktStoppen: () => t.takt.stoppen(),
    werteZeigen: () => t.blatt.werte.zeigen(),
    werteNachAnschlag: () => t.blatt.werte.nachAnschlag(),
    fingerleisteZeigen: () => t.tasten.fingerleisteZeigen(),
    wachstumZeigen: () => t.mumpel.wachstumZeigen(),
    wahlZeileBauen: () => t.auswahl().zeileBauen(),
    eingabeFokussieren: () => t.eingabeFokussieren(),
    sprechen: (satz, grund, id) => t.mumpel.sprechen(satz, grund, id),
    mumpelRegen: (richtig) => {
      const jetzt = t.jetzt();
      t.folge.spaeter("mumpel", () => t.mumpel.anschlag(richtig, jetzt));
    },
    ergebnisZeigen: (kacheln, satz, grund, titel, id, weiter, pose) => {
      t.mumpel.sprechen(satz, grund, id);
      const haltung = pose ?? (id == null ? "mut" : poseFuerSpruch(id));
      const naechste =
        weiter == null ? undefined : { text: "Weiter mit " + weiter.name, los: () => t.auswahl().lektionWaehlen(weiter) };
      t.ergebnis.zeigen(titel, kacheln, satz, grund, poseBildFuer(t.mumpel.stufe, haltung), naechste);
    },
  };
}
