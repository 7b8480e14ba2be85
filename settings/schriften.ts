// The fonts the text sheet can use, all shipped with the program.

/** One font of the text sheet. */
export interface Schrift {
  /** Stable id, stored in the settings. */
  readonly id: string;
  /** Display name. */
  readonly name: string;
  /** The CSS font-family list: the quoted family, then the fallbacks. */
  readonly css: string;
  /** A short reason shown in the font choice. */
  readonly warum: string;
}

function schrift(id: string, name: string, ersatz: string, warum: string): Schrift {
  return Object.freeze({ id, name, css: `"${name}", ${ersatz}`, warum });
}

/** The fonts in the order of the font choice; the first is the default. */
export const SCHRIFTEN: readonly Schrift[] = Object.freeze([
  schrift("fredoka", "Fredoka", "ui-rounded, system-ui, sans-serif", "Mumpels Schrift, rund und freundlich"),
  schrift("andika", "Andika", "system-ui, sans-serif", "für Leseanfänger gezeichnet"),
  schrift("atkinson", "Atkinson Hyperlegible", "system-ui, sans-serif", "trennt verwechselbare Buchstaben"),
  schrift("lexend", "Lexend", "system-ui, sans-serif", "auf Lesefluss untersucht"),
  schrift("opendyslexic", "OpenDyslexic", "system-ui, sans-serif", "unten beschwerte Buchstaben, für LRS"),
]);

/** The font with this id, or the first (Fredoka) when there is none. */
export function schriftFuer(id: string | null | undefined): Schrift {
  return SCHRIFTEN.find((s) => s.id === id) ?? (SCHRIFTEN[0] as Schrift);
}
