// The clocks stand still while a dialog covers the sheet.
import { element } from "../../profiles/el.dom.js";
import type { Bereich } from "../bereiche/index.dom.js";
import type { Takt } from "./takt.js";

/** The dialogs while which the child cannot type: the lesson and free clocks stand still. */
const PAUSE_DIALOGE = ["dialog-einstellungen", "dialog-wahl", "dialog-eigener"];

/** What the pause needs of the screen. */
export interface PausenTeile {
  readonly jetzt: () => number;
  readonly takt: Takt;
  /** The active area. */
  bereich(): Bereich;
  /** Refreshes the measure tiles. */
  werteZeigen(): void;
}

/**
 * Time runs only while the child can type: while the settings, the choice or the own texts
 * are open, the lesson and free clocks stand still and the tick rests; the time the dialog
 * was open is then left out of the run. The copy keeps its own clock.
 */
export function pausenBeobachten(t: PausenTeile): void {
  /** Since when a dialog holds the clocks, the area it holds, and whether the tick ran before. */
  let pause: { seit: number; bereich: Bereich; takt: boolean } | null = null;
  const dialoge = PAUSE_DIALOGE.map((id) => element<HTMLDialogElement>(id));
  const pruefen = (): void => {
    const offen = dialoge.some((d) => d.open);
    if (offen && pause == null) {
      const takt = t.bereich().modus !== "abschrift" && t.takt.laeuft;
      if (takt) t.takt.stoppen();
      pause = { seit: t.jetzt(), bereich: t.bereich(), takt };
    } else if (!offen && pause != null) {
      const { seit, bereich, takt } = pause;
      pause = null;
      if (bereich !== t.bereich()) return;
      bereich.pauseAuslassen(t.jetzt() - seit);
      if (takt) t.takt.starten();
      t.werteZeigen();
    }
  };
  const beobachter = new MutationObserver(pruefen);
  for (const dialog of dialoge) beobachter.observe(dialog, { attributes: true, attributeFilter: ["open"] });
}
