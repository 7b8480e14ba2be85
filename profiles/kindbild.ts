// The picture of a child's monster, for the chooser's cards.
import { bildFuer } from "../companion/index.js";
import { WACHSTUM } from "../storage/schluessel.js";

/** Reads one key of a child's data (text or null), possibly asynchronously. */
export type KindLeser = (schluessel: string) => string | null | Promise<string | null>;

/**
 * The picture of the stage the child has collected, read from its growth record without
 * asking the progress. Anything missing or unreadable gives the first stage.
 */
export async function kindBild(lesen: KindLeser): Promise<string> {
  let abgeholt = 0;
  try {
    const text = await lesen(WACHSTUM);
    if (text != null) {
      const wert = (JSON.parse(text) as { abgeholt?: unknown } | null)?.abgeholt;
      if (typeof wert === "number" && Number.isFinite(wert)) abgeholt = wert;
    }
  } catch {
    abgeholt = 0;
  }
  return bildFuer(abgeholt);
}
