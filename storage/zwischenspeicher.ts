// A storage held in memory: the mirror of a child's store file inside the host.
import type { Speicher } from "./speicher.js";

/** An in-memory `Speicher` that reports every real change to one callback. */
export class ZwischenSpeicher implements Speicher {
  /** Key to text, in insertion order. */
  readonly daten: Map<string, string>;
  /** Called with `daten` after every change that altered something. */
  readonly beiAenderung: (daten: Map<string, string>) => void;

  /** Starts with the given pairs (copied) and an optional change callback. */
  constructor(daten: Iterable<[string, string]> = [], beiAenderung: (daten: Map<string, string>) => void = () => undefined) {
    this.daten = new Map(daten);
    this.beiAenderung = beiAenderung;
  }

  /** The text under the key, or null. */
  getItem(schluessel: string): string | null {
    return this.daten.get(schluessel) ?? null;
  }

  /** Stores the value as text; storing the value already held changes nothing. */
  setItem(schluessel: string, wert: string): void {
    const text = String(wert);
    if (this.daten.get(schluessel) === text) return;
    this.daten.set(schluessel, text);
    this.beiAenderung(this.daten);
  }

  /** Removes the key; removing an absent key changes nothing. */
  removeItem(schluessel: string): void {
    if (!this.daten.delete(schluessel)) return;
    this.beiAenderung(this.daten);
  }

  /** All pairs (key, text) in insertion order. */
  eintraege(): Array<[string, string]> {
    return [...this.daten];
  }
}
