// The piece of the sentences lesson: one whole practice sentence, never the same twice in a row.

import { SATZGRUPPEN } from "./saetze.js";
import { type Zufall, ziehen } from "./zufall.js";

// All sentences of every group, in group order.
const ALLE_SAETZE: readonly string[] = SATZGRUPPEN.flatMap((gruppe) => gruppe.stuecke);

/** One practice sentence other than `vorherige`, the sentence given last time. */
export function satzWaehlen(vorherige: string | null = null, zufall: Zufall = Math.random): string {
  const kandidaten = ALLE_SAETZE.filter((satz) => satz !== vorherige);
  return ziehen(kandidaten.length > 0 ? kandidaten : ALLE_SAETZE, zufall);
}
