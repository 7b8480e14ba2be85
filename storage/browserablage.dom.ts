// The backend outside the host: everything in the page's local storage, each child's keys
// carrying its id.
import type { KinderAblage } from "./ablage.js";
import { KindSpeicher, kindPraefix } from "./kindspeicher.js";
import { KINDER } from "./schluessel.js";

/** Local storage as far as this backend uses it: the storage interface and its key list. */
export type GeteilterSpeicher = Pick<Storage, "getItem" | "setItem" | "removeItem" | "key" | "length">;

/** The backend over local storage; writes go straight through, with no batching. */
export class BrowserAblage implements KinderAblage {
  /** The shared storage of all children and the profile list. */
  readonly speicher: GeteilterSpeicher;

  /** A backend over the given storage (default: the page's local storage). */
  constructor(speicher: GeteilterSpeicher = localStorage) {
    this.speicher = speicher;
  }

  /** The profile-list text, or null. */
  async kinderLesen(): Promise<string | null> {
    return this.speicher.getItem(KINDER);
  }

  /** Stores the profile-list text. */
  async kinderSchreiben(json: string): Promise<void> {
    this.speicher.setItem(KINDER, json);
  }

  /** The child's view over local storage. */
  async kindOeffnen(id: string): Promise<KindSpeicher> {
    return new KindSpeicher(id, this.speicher);
  }

  /** One value of the child's data, or null. */
  async kindEintrag(id: string, schluessel: string): Promise<string | null> {
    return new KindSpeicher(id, this.speicher).getItem(schluessel);
  }

  /** Removes every key of that child; the key list is taken before the first removal. */
  async kindLoeschen(id: string): Promise<void> {
    const praefix = kindPraefix(id);
    const alle: string[] = [];
    for (let i = 0; i < this.speicher.length; i += 1) {
      const schluessel = this.speicher.key(i);
      if (schluessel != null) alle.push(schluessel);
    }
    for (const schluessel of alle) {
      if (schluessel.startsWith(praefix)) this.speicher.removeItem(schluessel);
    }
  }
}
