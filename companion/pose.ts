// Mumpel's pose in the result dialog: how he takes the run the child has just finished.

import { FREI_SPRUECHE, LAUF_SPRUECHE, type Spruchgruppe } from "./sprueche.js";
import { bildFuer } from "./wachstum.js";

/** Cheering, thumbs up, or waving the child on; each names its pictures. */
export type Pose = "jubel" | "daumen" | "mut";

/** The poses, in the order from the best result to the weakest. */
export const POSEN: readonly Pose[] = ["jubel", "daumen", "mut"];

const ids = (...gruppen: Spruchgruppe[]): ReadonlySet<string> => new Set(gruppen.flat().map((s) => s.id));

/** A passed lesson and a new record are celebrated. */
const JUBEL = ids(LAUF_SPRUECHE.lektionGeschafft, LAUF_SPRUECHE.rekord);
/** A clean or even run earns a thumbs up. */
const DAUMEN = ids(LAUF_SPRUECHE.sauberSchnellerWerden, LAUF_SPRUECHE.ordentlich, FREI_SPRUECHE.rund);

/**
 * The pose for a run the monster answered with the line `id`: cheering for a passed lesson
 * or a record, a thumbs up for a good run, and for anything else (too short, many errors, a
 * weak finger, hesitation, much taking back) the wave that cheers the child on.
 */
export function poseFuerSpruch(id: string): Pose {
  if (JUBEL.has(id)) return "jubel";
  if (DAUMEN.has(id)) return "daumen";
  return "mut";
}

/** The pose for a finished copy: cheering when it earned a grade, else the wave that cheers on. */
export function poseFuerAbschrift(bestanden: boolean, abgebrochen: boolean): Pose {
  return bestanden && !abgebrochen ? "jubel" : "mut";
}

/** The picture of a stage in a pose; the stage is held within 0 and 5 like `bildFuer`'s. */
export function poseBildFuer(stufe: number, pose: Pose): string {
  return bildFuer(stufe).replace("/stufe-", "/" + pose + "-");
}
