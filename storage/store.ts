// The document's client of the host's key-value store service. It reaches the host
// through the bridge `klackerloHost` that the host places on the page; it needs no DOM,
// so pure modules may import it.

/** Options for opening a store; the program always passes no automatic saving and no defaults. */
export interface StoreOptions {
  autoSave: boolean;
  defaults: Record<string, unknown>;
}

/** One store file of the host, held in the host's memory; the file changes on `save`. */
export interface Store {
  /** The value of a key, or undefined when the key is absent. */
  get(key: string): Promise<unknown | undefined>;
  /** Stores a JSON value under a key in memory. */
  set(key: string, value: unknown): Promise<void>;
  /** Removes a key from memory; resolves whether it existed. */
  delete(key: string): Promise<boolean>;
  /** Removes every key from memory. */
  clear(): Promise<void>;
  /** All pairs in memory, in no defined order. */
  entries(): Promise<Array<[string, unknown]>>;
  /** Writes the file now; resolves once it is written. */
  save(): Promise<void>;
}

interface Bruecke {
  aufrufen(befehl: string, daten?: unknown): Promise<unknown>;
}

function bruecke(): Bruecke {
  const host = (globalThis as { klackerloHost?: unknown }).klackerloHost;
  if (typeof host !== "object" || host === null || typeof (host as Bruecke).aufrufen !== "function") {
    throw new Error("Die Seite läuft nicht im Klackerlo-Host");
  }
  return host as Bruecke;
}

// Every failure reaches the caller as an Error whose message is the host's text.
async function rufen(befehl: string, daten: Record<string, unknown>): Promise<unknown> {
  try {
    return await bruecke().aufrufen(befehl, daten);
  } catch (fehler) {
    throw fehler instanceof Error ? fehler : new Error(String(fehler));
  }
}

function unerwartet(befehl: string): Error {
  return new Error("Unerwartete Antwort des Hosts auf " + befehl);
}

class HostStore implements Store {
  constructor(
    private readonly rid: number,
    private readonly autoSave: boolean,
  ) {}

  async get(key: string): Promise<unknown | undefined> {
    const antwort = await rufen("store.get", { rid: this.rid, key });
    if (typeof antwort !== "object" || antwort === null || !("exists" in antwort)) {
      throw unerwartet("store.get");
    }
    const { exists, value } = antwort as { exists: unknown; value?: unknown };
    return exists === true ? value : undefined;
  }

  async set(key: string, value: unknown): Promise<void> {
    await rufen("store.set", { rid: this.rid, key, value });
    await this.nachAenderung();
  }

  async delete(key: string): Promise<boolean> {
    const antwort = await rufen("store.delete", { rid: this.rid, key });
    if (typeof antwort !== "boolean") throw unerwartet("store.delete");
    await this.nachAenderung();
    return antwort;
  }

  async clear(): Promise<void> {
    await rufen("store.clear", { rid: this.rid });
    await this.nachAenderung();
  }

  async entries(): Promise<Array<[string, unknown]>> {
    const antwort = await rufen("store.entries", { rid: this.rid });
    if (!Array.isArray(antwort)) throw unerwartet("store.entries");
    return antwort.map((paar: unknown) => {
      if (!Array.isArray(paar) || typeof paar[0] !== "string") throw unerwartet("store.entries");
      return [paar[0], paar[1]] as [string, unknown];
    });
  }

  async save(): Promise<void> {
    await rufen("store.save", { rid: this.rid });
  }

  // With automatic saving every change is written at once.
  private async nachAenderung(): Promise<void> {
    if (this.autoSave) await this.save();
  }
}

/** Opens the store for a file name in the application-data folder. */
export async function load(path: string, options: StoreOptions): Promise<Store> {
  const rid = await rufen("store.load", { path, options });
  if (typeof rid !== "number" || !Number.isInteger(rid) || rid < 0) throw unerwartet("store.load");
  return new HostStore(rid, options.autoSave);
}
