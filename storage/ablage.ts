// Where the profile list and the children's data are kept: the interface of both backends.
import type { Store, StoreOptions } from "./store.js";
import type { Speicher } from "./speicher.js";

/** One store file and its opening options, as the page's store client offers them. */
export type { Store, StoreOptions };

/** The backend for profile data: the profile list and each child's storage. */
export interface KinderAblage {
  /** The stored profile list as JSON text, or null when none is stored. */
  kinderLesen(): Promise<string | null>;
  /** Stores the profile-list text; it is durable once this completes. */
  kinderSchreiben(json: string): Promise<void>;
  /** The storage of the child with this id, ready for every record. */
  kindOeffnen(id: string): Promise<Speicher>;
  /** One value of that child's data without opening it for use, or null. */
  kindEintrag(id: string, schluessel: string): Promise<string | null>;
  /** Deletes all data of that child. */
  kindLoeschen(id: string): Promise<void>;
}

/** The page's client of the store service: opens a store by its file name. */
export interface StoreClient {
  load(path: string, options: StoreOptions): Promise<Store>;
}

/** The options every store is opened with: no automatic saving, no defaults. */
export function storeOptionen(): StoreOptions {
  return { autoSave: false, defaults: {} };
}
