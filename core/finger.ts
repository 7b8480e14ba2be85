// The nine fingers of the ten-finger system; both thumbs share one id.

/** One of the nine finger ids, from the left little finger over the thumb to the right one. */
export type Finger =
  | "kleinL"
  | "ringL"
  | "mittelL"
  | "zeigeL"
  | "daumen"
  | "zeigeR"
  | "mittelR"
  | "ringR"
  | "kleinR";

/** The finger ids in the order every per-finger list of the program follows. */
export const FINGER_REIHENFOLGE: readonly Finger[] = Object.freeze([
  "kleinL",
  "ringL",
  "mittelL",
  "zeigeL",
  "daumen",
  "zeigeR",
  "mittelR",
  "ringR",
  "kleinR",
]);

/** German display names of the fingers, as the child reads them. */
export const FINGER_NAMEN: Readonly<Record<Finger, string>> = Object.freeze({
  kleinL: "kleiner Finger links",
  ringL: "Ringfinger links",
  mittelL: "Mittelfinger links",
  zeigeL: "Zeigefinger links",
  daumen: "Daumen",
  zeigeR: "Zeigefinger rechts",
  mittelR: "Mittelfinger rechts",
  ringR: "Ringfinger rechts",
  kleinR: "kleiner Finger rechts",
});

/** True for the fingers of the left hand; the thumb counts as not left. */
export function istLinks(finger: Finger): boolean {
  return finger.endsWith("L");
}

/** True when the text is one of the nine finger ids. */
export function istFinger(wert: string): wert is Finger {
  return (FINGER_REIHENFOLGE as readonly string[]).includes(wert);
}
