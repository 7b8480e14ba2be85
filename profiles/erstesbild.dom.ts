// The page's first paint. index.html keeps the body out of the layout until the first
// screen is drawn, so the window shows the complete start page or chooser in one paint,
// in the page's own font, and never a header with the wrong footer or a fallback font.

/** The root's class that lets the page be laid out and painted. */
export const BEREIT = "bereit";

/** How long the first screen waits for the page's font before it is shown in a fallback font. */
export const SCHRIFT_WARTEN_MS = 300;

/** The font most of the page is set in, as a CSS font shorthand. */
const SEITENSCHRIFT = "600 1em Fredoka";

/**
 * Starts loading the page's font at once (the engine would only ask for it while laying out
 * the first screen) and resolves once it is there, failed, or SCHRIFT_WARTEN_MS have passed.
 */
export function schriftLaden(fonts: Pick<FontFaceSet, "load"> = document.fonts, warten = SCHRIFT_WARTEN_MS): Promise<void> {
  const geladen = fonts.load(SEITENSCHRIFT).then(
    () => undefined,
    () => undefined,
  );
  const spaetestens = new Promise<void>((fertig) => setTimeout(fertig, warten));
  return Promise.race([geladen, spaetestens]);
}

/**
 * Lets the page be laid out and painted. Called in the same task that draws the first
 * screen, before anything there measures the layout or takes the focus; calling it again
 * changes nothing.
 */
export function seiteFreigeben(wurzel: HTMLElement = document.documentElement): void {
  wurzel.classList.add(BEREIT);
}
