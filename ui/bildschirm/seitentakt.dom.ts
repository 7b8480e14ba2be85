// The screen's one tick, resting while the page is hidden.
import { Takt } from "./takt.js";

/** Interval of the tick that refreshes the live measures and ends a copy. */
const TAKT_MS = 500;

/** A tick that follows the page's visibility; while hidden it runs only when `imVerborgenen` says so. */
export function seitentakt(tick: (ganzeSekunde: boolean) => void, imVerborgenen: () => boolean): Takt {
  const takt = new Takt(TAKT_MS, tick, imVerborgenen);
  document.addEventListener("visibilitychange", () => takt.sichtbarkeit(document.hidden));
  return takt;
}
