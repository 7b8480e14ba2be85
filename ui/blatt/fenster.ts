// The window of characters the text display draws out of a long target text, and the few
// decisions around it that need no page: where a window ends, when it moves, which
// characters a step touches, and how far the lines scroll to keep the place in view.

/** Characters in a window before it is shortened to a word boundary. */
export const FENSTER_LAENGE = 3000;
/** Characters kept before the position when the window moves; also how close to its end it moves. */
export const FENSTER_RUECKBLICK = 800;

// A window shorter than this would rather be cut inside a word than end at an early space.
const KUERZESTES_WORTENDE = FENSTER_LAENGE / 2;

/** The end (exclusive) of a window starting at `von`: after a space or newline where one lies late enough. */
export function fensterEnde(text: string, von: number): number {
  const ende = Math.min(text.length, von + FENSTER_LAENGE);
  if (ende >= text.length) return ende;
  const grenze = Math.max(text.lastIndexOf(" ", ende), text.lastIndexOf("\n", ende));
  return grenze - von > KUERZESTES_WORTENDE ? grenze + 1 : ende;
}

/** What the display remembers of a drawn window, as far as moving it is concerned. */
export interface FensterLage {
  readonly von: number;
  readonly laenge: number;
}

/**
 * Where a new window must start for this position, or null when the drawn one can stay.
 * Without a window (none drawn, or drawn for another text) a window is always drawn.
 */
export function neuerFensterStart(fenster: FensterLage | null, textLaenge: number, position: number): number | null {
  const start = Math.max(0, position - FENSTER_RUECKBLICK);
  if (fenster == null) return start;
  const bis = fenster.von + fenster.laenge;
  const grenze = bis >= textLaenge ? bis : bis - FENSTER_RUECKBLICK;
  if (position >= fenster.von && position <= grenze) return null;
  return start === fenster.von ? null : start;
}

/** The positions, both inclusive, whose marks a step from `letzte` to `position` may change. */
export function markenBereich(fenster: FensterLage, letzte: number, position: number): [number, number] {
  return [
    Math.max(fenster.von, Math.min(letzte, position) - 1),
    Math.min(fenster.von + fenster.laenge - 1, Math.max(letzte, position) + 1),
  ];
}

/** Where the current character sits in the scrolling lines, all in CSS pixels. */
export interface Sichtlage {
  /** The character's distance from the top of the lines' content. */
  readonly oben: number;
  /** The character's height. */
  readonly hoehe: number;
  /** The first visible pixel of the content (the scroll offset). */
  readonly sichtOben: number;
  /** The visible height of the lines. */
  readonly sichtHoehe: number;
  /** The height of the whole content. */
  readonly inhaltHoehe: number;
  /** The lines' height: when given, the lines scroll by whole lines and never stop cut. */
  readonly zeile?: number;
}

/**
 * The scroll offset that keeps the character a margin of two of its heights (never more than
 * half the free room) inside the visible part, or null when no scrolling is needed.
 */
export function rollZiel(lage: Sichtlage): number | null {
  if (lage.inhaltHoehe <= lage.sichtHoehe) return null;
  const unten = lage.oben + lage.hoehe;
  const rand = Math.max(0, Math.min(2 * lage.hoehe, (lage.sichtHoehe - lage.hoehe) / 2));
  const zeile = lage.zeile != null && lage.zeile > 0 ? lage.zeile : null;
  const groesstes = lage.inhaltHoehe - lage.sichtHoehe;
  if (unten > lage.sichtOben + lage.sichtHoehe - rand) {
    const ziel = unten - lage.sichtHoehe + rand;
    // Down by whole lines, so the top line is never cut; the very end may be what is left.
    return zeile == null ? ziel : Math.min(groesstes, Math.ceil(ziel / zeile - 1e-6) * zeile);
  }
  if (lage.oben < lage.sichtOben + rand) {
    const ziel = Math.max(0, lage.oben - rand);
    return zeile == null ? ziel : Math.max(0, Math.floor(ziel / zeile + 1e-6) * zeile);
  }
  return null;
}

// Letters and digits of the Latin alphabets: lines never break between two of them, unless
// a single word is longer than a whole line.
const WORTZEICHEN = /^[0-9A-Za-z\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u024F]$/;

/**
 * True when a step between two neighbouring positions may have carried the current character
 * onto another line: only a step across something other than two letters or digits can.
 */
export function zeilenwechselMoeglich(text: string, alt: number, neu: number): boolean {
  if (Math.abs(neu - alt) !== 1) return alt !== neu;
  const links = Math.min(alt, neu);
  return !WORTZEICHEN.test(text[links] ?? "") || !WORTZEICHEN.test(text[links + 1] ?? "");
}
