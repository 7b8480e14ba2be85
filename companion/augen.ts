// Where Mumpel's eye sits in each stage picture, so the page can let him blink over it.

/** Width and height of every stage picture, in pixels. */
export const BILD_BREITE = 533;
export const BILD_HOEHE = 640;

/** The eye of a stage picture: centre and radius in the picture's pixels. */
export interface Auge {
  readonly x: number;
  readonly y: number;
  readonly r: number;
}

/** The eye of stage 0 to 5, taken from the drawing (a check keeps the two together). */
export const AUGEN: readonly Auge[] = Object.freeze([
  { x: 266.5, y: 430.7, r: 64 },
  { x: 266.5, y: 411.5, r: 68 },
  { x: 266.5, y: 391.8, r: 72 },
  { x: 266.5, y: 373, r: 76 },
  { x: 266.5, y: 352.7, r: 80 },
  { x: 266.5, y: 329, r: 84 },
]);

/** The eye of a stage, held within 0 and 5. */
export function augeFuer(stufe: number): Auge {
  const n = Math.min(AUGEN.length - 1, Math.max(0, Math.trunc(stufe) || 0));
  return AUGEN[n] ?? { x: 266.5, y: 430.7, r: 64 };
}
