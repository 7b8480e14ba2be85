// The window's session storage: which child practises here, and whether to show the chooser.
import type { Speicher } from "./speicher.js";

const NICHTS: Speicher = { getItem: () => null, setItem: () => undefined, removeItem: () => undefined };

/** The page's session storage; a page that may not use it gets a storage that keeps nothing. */
export function sitzung(): Speicher {
  try {
    return sessionStorage;
  } catch {
    return NICHTS;
  }
}
