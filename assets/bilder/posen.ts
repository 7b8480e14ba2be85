/**
 * Mumpel's three poses for the result of a run, drawn over the proportions of each
 * stage: he cheers (a passed lesson, a record, a graded copy), gives a thumbs up (a good
 * run) or waves the child on (a weak run). A pose changes only the arms, the face and
 * what he holds; size, horns, wings and tail stay those of the stage, so a child meets
 * the same monster it has grown.
 */
import type { Gestalt } from "./mumpel-art.js";

/** The poses, by the name their pictures carry. */
export const POSEN = ["jubel", "daumen", "mut"] as const;
export type Pose = (typeof POSEN)[number];

/**
 * The stage's proportions in a pose. The bigger stages hold their arms a little closer,
 * so hands and stars keep clear of the picture's edges beside the wings.
 */
export function inPose(g: Gestalt, stufe: number, pose: Pose): Gestalt {
  const eng = 1 - 0.07 * stufe;
  switch (pose) {
    case "jubel":
      // Both arms thrown up, the eye shut with laughter, the widest open grin.
      return {
        ...g,
        haltung: {
          links: { knick: [0.55 * eng + 0.1, -0.55], hand: [0.7 * eng, -1.25] },
          rechts: { knick: [0.55 * eng + 0.1, -0.55], hand: [0.7 * eng, -1.25] },
        },
        augeZu: true,
        mund: { breite: g.mund.breite + 0.06, tiefe: g.mund.tiefe + 0.3 },
        funken: true,
      };
    case "daumen":
      // One hand on the hip, the other held out with its thumb up, a pleased half-smile of the eye.
      return {
        ...g,
        haltung: {
          links: { knick: [1.0, 0.2], hand: [0.5, 0.6] },
          rechts: { knick: [0.95 * eng + 0.1, 0.3], hand: [0.85 * eng + 0.05, -0.55], daumen: true },
        },
        lachen: 0.14,
        braue: true,
        mund: { breite: g.mund.breite + 0.02, tiefe: g.mund.tiefe },
      };
    case "mut":
      // A friendly wave that says "come on, once more": a gentle smile, the brow lifted kindly.
      return {
        ...g,
        haltung: {
          links: { knick: [1.0, 0.2], hand: [0.5, 0.6] },
          rechts: { knick: [0.8 * eng + 0.1, -0.1], hand: [0.75 * eng, -0.85] },
          winkt: true,
        },
        lachen: 0.1,
        braue: true,
        mund: { breite: g.mund.breite * 0.85, tiefe: g.mund.tiefe * 0.75 },
      };
  }
}
