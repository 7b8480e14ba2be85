// One child's view of a storage shared by all children (local storage outside the host).
import { KIND_PRAEFIX, PRAEFIX } from "./schluessel.js";
import { lokalerSpeicher, type Speicher } from "./speicher.js";

/** A `Speicher` that scopes the program's keys to one child inside a shared storage. */
export class KindSpeicher implements Speicher {
  /** The child's id. */
  readonly kindId: string;
  /** The shared storage underneath. */
  readonly speicher: Speicher;

  /** A view for the child with this id over the given storage (default: local storage). */
  constructor(kindId: string, speicher: Speicher = lokalerSpeicher()) {
    this.kindId = kindId;
    this.speicher = speicher;
  }

  /** The key as stored: the program's keys get the child's id after the prefix, others stay. */
  schluessel(schluessel: string): string {
    if (!schluessel.startsWith(PRAEFIX)) return schluessel;
    return `${kindPraefix(this.kindId)}${schluessel.slice(PRAEFIX.length)}`;
  }

  /** Reads the child's value under the key, or null. */
  getItem(schluessel: string): string | null {
    return this.speicher.getItem(this.schluessel(schluessel));
  }

  /** Writes the child's value under the key. */
  setItem(schluessel: string, wert: string): void {
    this.speicher.setItem(this.schluessel(schluessel), wert);
  }

  /** Removes the child's value under the key. */
  removeItem(schluessel: string): void {
    this.speicher.removeItem(this.schluessel(schluessel));
  }
}

/** The prefix every stored key of the child with this id begins with. */
export function kindPraefix(kindId: string): string {
  return `${KIND_PRAEFIX}${kindId}:`;
}
