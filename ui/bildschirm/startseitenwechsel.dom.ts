// The hand-off from the practice screen to the start page and back.
import type { Verlauf } from "../../core/index.js";
import type { Fortschritt } from "../../lessons/index.js";
import { type Oeffnen, startseiteFuer, wegKarteBauen } from "../startseite/index.dom.js";
import type { Mumpel } from "./mumpel.dom.js";
import type { Rahmen } from "./rahmen.dom.js";

/** What the start page shows and where its choices lead. */
export interface StartseitenTeile {
  readonly satz: string;
  readonly fortschritt: Fortschritt;
  readonly verlauf: Verlauf;
  readonly mumpel: Mumpel;
  /** The accuracy goal at or above which a day is green. */
  readonly ziel: number;
  readonly jetzt: number;
  readonly oeffnen: Oeffnen;
}

/** Puts the start page with the monster's sentence into the frame; a waiting stage is collected through the lessons. */
export function startseiteUebergeben(rahmen: Rahmen, t: StartseitenTeile): void {
  const { mumpel, oeffnen } = t;
  const name = (document.getElementById("kind-name")?.textContent ?? "").trim();
  const abholen = mumpel.wartet
    ? () => {
        oeffnen("lektion");
        mumpel.abholen();
      }
    : undefined;
  rahmen.startseiteZeigen(
    startseiteFuer({ name, satz: t.satz, fortschritt: t.fortschritt, stufe: mumpel.stufe, oeffnen, abholen }),
    wegKarteBauen(t.verlauf, t.ziel, mumpel.stufe, t.jetzt),
  );
}
