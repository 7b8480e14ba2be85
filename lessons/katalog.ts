// Lookups over the lesson catalog and the practice words.

import { LEKTIONEN, type Lektion, type Lektionsziel } from "./lektionen.js";
import { WOERTER } from "./woerter.js";

/** The child's per-lesson goals, by lesson id, as the settings hold them. */
export type Lektionsziele =
  | ReadonlyMap<string, Lektionsziel>
  | Readonly<Record<string, Lektionsziel | undefined>>;

/** The lesson with this id; the first lesson when no lesson has it (an outdated stored id). */
export function lektionFuer(id: string | null | undefined): Lektion {
  const gefunden = LEKTIONEN.find((lektion) => lektion.id === id);
  // The catalog is never empty, so the first lesson always exists.
  return gefunden ?? (LEKTIONEN[0] as Lektion);
}

/** The goal that applies to a lesson: the child's own goal for it when there is one, else the catalog goal. */
export function zielFuer(lektion: Lektion, lektionsziele?: Lektionsziele | null): Lektionsziel {
  if (lektionsziele == null) return lektion.ziel;
  let eigenes: Lektionsziel | undefined;
  if (lektionsziele instanceof Map) {
    eigenes = lektionsziele.get(lektion.id);
  } else if (Object.hasOwn(lektionsziele, lektion.id)) {
    // Only own members count, so an id such as "constructor" never finds something inherited.
    eigenes = (lektionsziele as Readonly<Record<string, Lektionsziel | undefined>>)[lektion.id];
  }
  return eigenes ?? lektion.ziel;
}

function nurAus(wort: string, erlaubt: ReadonlySet<string>): boolean {
  for (const zeichen of wort) {
    if (!erlaubt.has(zeichen)) return false;
  }
  return true;
}

/** The practice words, in list order, every letter of which occurs in `erlaubt`. */
export function woerterAus(erlaubt: string): string[] {
  const menge = new Set(erlaubt);
  return WOERTER.filter((wort) => nurAus(wort, menge));
}

/** The practice words, in list order, that contain `zeichen`; with `erlaubt`, only those made of its letters. */
export function woerterMit(zeichen: string, erlaubt?: string | null): string[] {
  const menge = erlaubt == null ? null : new Set(erlaubt);
  return WOERTER.filter((wort) => wort.includes(zeichen) && (menge == null || nurAus(wort, menge)));
}
