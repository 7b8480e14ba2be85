// The lessons part of the practice report: which lessons are passed, and since when.

import type { Verlauf } from "../core/verlauf.js";
import type { Fortschritt } from "./fortschritt.js";
import { LEKTIONEN, type Lektion } from "./lektionen.js";

/** A passed lesson with the day it was first passed; none when it was passed before days were kept. */
export interface GeschaffteLektion {
  readonly lektion: Lektion;
  readonly tag: string | null;
}

/** The passed lessons in catalog order, each with its first-passed day where the record knows it. */
export function geschaffteLektionen(
  fortschritt: Fortschritt,
  verlauf: Verlauf,
  lektionen: readonly Lektion[] = LEKTIONEN,
): GeschaffteLektion[] {
  return lektionen
    .filter((lektion) => fortschritt.fuer(lektion.id).geschafft)
    .map((lektion) => ({ lektion, tag: verlauf.geschafft.get(lektion.id) ?? null }));
}
