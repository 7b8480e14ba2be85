// The key-value interface every record is stored through, and the active storage.

/** Key-value storage with text keys and values; local and session storage satisfy it. */
export interface Speicher {
  getItem(schluessel: string): string | null;
  setItem(schluessel: string, wert: string): void;
  removeItem(schluessel: string): void;
}

let gesetzt: Speicher | null = null;

/** The storage of the child who practises now; the page's local storage until one is set. */
export function aktiverSpeicher(): Speicher {
  if (gesetzt != null) return gesetzt;
  return lokalerSpeicher();
}

/** The page's local storage; outside any page a storage that keeps nothing. */
export function lokalerSpeicher(): Speicher {
  return (globalThis as { localStorage?: Speicher }).localStorage ?? LEER;
}

/** A storage that collects changes and writes them back later, such as a child's store file. */
export interface Wegschreibend {
  /** Writes every pending change back; resolves once it is saved or has failed. */
  wegschreiben(): Promise<void>;
  /** True while changes wait for a write-back, also after one that failed. */
  readonly ausstehend: boolean;
}

/**
 * Waits until the pending changes of a storage are written back. Storages that write at once
 * have nothing pending; this resolves for them straight away and never rejects.
 */
export async function wegschreibenAbwarten(speicher: Speicher = aktiverSpeicher()): Promise<void> {
  const kandidat = speicher as Partial<Wegschreibend>;
  if (typeof kandidat.wegschreiben !== "function") return;
  try {
    await kandidat.wegschreiben();
  } catch {
    // A failed write-back keeps its keys for the next one; nothing to report here.
  }
}

/** True when the storage still holds changes that are not written back. */
export function nochAusstehend(speicher: Speicher): boolean {
  return (speicher as Partial<Wegschreibend>).ausstehend === true;
}

/** Sets the active storage for the rest of the page life. */
export function aktiverSpeicherSetzen(speicher: Speicher): void {
  gesetzt = speicher;
}

/** Reads a key; a failing read counts as absent. */
export function lesen(speicher: Speicher, schluessel: string): string | null {
  try {
    return speicher.getItem(schluessel);
  } catch {
    return null;
  }
}

/** Writes a key; a failing write (quota, storage switched off) is ignored. */
export function schreiben(speicher: Speicher, schluessel: string, wert: string): void {
  try {
    speicher.setItem(schluessel, wert);
  } catch {
    // Storage errors never reach the child.
  }
}

/** Removes a key; a failing removal is ignored. */
export function entfernen(speicher: Speicher, schluessel: string): void {
  try {
    speicher.removeItem(schluessel);
  } catch {
    // Storage errors never reach the child.
  }
}

// Outside any page (unit tests without a fake) nothing is kept.
const LEER: Speicher = {
  getItem: () => null,
  setItem: () => undefined,
  removeItem: () => undefined,
};
