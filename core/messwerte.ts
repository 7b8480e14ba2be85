// Speed and accuracy of a stretch of typing, and the number formats they are shown in.

/** The measures of a stretch of typing. */
export interface Messwerte {
  readonly gesamt: number;
  readonly richtig: number;
  readonly fehler: number;
  readonly sekunden: number;
  /** Keystrokes per minute, every keystroke counted. */
  readonly apm: number;
  /** Right keystrokes per minute. */
  readonly nettoApm: number;
  /** Share of right keystrokes, 0 to 1. */
  readonly genauigkeit: number;
}

/** Turns keystrokes, errors and a duration into speed and accuracy. */
export function messwerte(gesamt: number, fehler: number, dauerMs: number): Messwerte {
  const richtig = Math.max(0, gesamt - fehler);
  const sekunden = dauerMs / 1000;
  // Per minute as one division: 93 keystrokes in 62 s are exactly 90, where dividing by
  // (ms / 1000 / 60) lands a hair below and misses a goal of 90.
  const jeMinute = (n: number) => (dauerMs > 0 ? (n * 60000) / dauerMs : 0);
  return {
    gesamt,
    richtig,
    fehler,
    sekunden,
    apm: jeMinute(gesamt),
    nettoApm: jeMinute(richtig),
    genauigkeit: gesamt > 0 ? richtig / gesamt : 1,
  };
}

// Rounds halves up. Products such as 0.9995 × 1000 land a hair below the half in
// binary, so the value is first cut to fifteen significant digits; that is still
// enough to keep every whole number up to 10^15 exact.
function halbAufrunden(wert: number): number {
  return Math.floor(Number(wert.toPrecision(15)) + 0.5);
}

/** A whole number, halves rounded up, plain digits without grouping. */
export function ganzzahlText(wert: number): string {
  return String(halbAufrunden(wert) || 0);
}

/** A stretch of typing shorter than this has no speed worth showing. */
export const TEMPO_AB_MS = 2000;

/**
 * A speed as a whole number, or "–" while the stretch has lasted less than two seconds: two
 * keys 10 ms apart would otherwise read as 12000 keystrokes a minute.
 */
export function tempoText(apm: number, dauerMs: number): string {
  return dauerMs < TEMPO_AB_MS ? "–" : ganzzahlText(apm);
}

/** A share as a percentage with one decimal and a decimal comma: 0.97 gives "97,0 %". */
export function prozentText(anteil: number): string {
  const zehntel = halbAufrunden(anteil * 1000);
  const vorzeichen = zehntel < 0 ? "-" : "";
  const betrag = Math.abs(zehntel);
  return `${vorzeichen}${Math.floor(betrag / 10)},${betrag % 10} %`;
}

/** Seconds as minutes and two-digit seconds: 65.9 gives "1:05". */
export function minutenText(sekunden: number): string {
  const ganz = Math.max(0, Math.trunc(sekunden));
  const rest = ganz % 60;
  return `${Math.floor(ganz / 60)}:${rest < 10 ? "0" : ""}${rest}`;
}
