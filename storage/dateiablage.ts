// The backend inside the host: the profile list and each child's data in store files, the
// child's data mirrored in memory, every change sent to the host at once, the file written
// in batches.
import type { KinderAblage, Store, StoreClient } from "./ablage.js";
import { storeOptionen } from "./ablage.js";
import { KINDER } from "./schluessel.js";
import type { Speicher, Wegschreibend } from "./speicher.js";
import { ZwischenSpeicher } from "./zwischenspeicher.js";

/** Name of the store file that holds the profile list. */
export const LISTEN_DATEI = "klackerlo.json";

/** Milliseconds after the last change of a burst before it is written back. */
export const WARTEZEIT_MS = 250;

/** A one-shot timer, passed in so that the batching can run without a page. */
export interface Wecker {
  /** Calls `rueckruf` once after `ms` milliseconds and returns a handle for `abstellen`. */
  stellen(ms: number, rueckruf: () => void): unknown;
  /** Cancels a pending call. */
  abstellen(handle: unknown): void;
}

/** What the file backend needs from its page: a timer and the moment the page is left. */
export interface DateiUmgebung {
  wecker: Wecker;
  /** Registers a callback for the moments the page is hidden or unloaded; never removed. */
  beimVerlassen(rueckruf: () => void): void;
  /**
   * Called once per page life when the child's write-backs keep failing (a full disk, a
   * read-only folder), so the page can tell the parent; the program goes on from memory.
   */
  beiDauerfehler?: () => void;
  /** Called when the child's saves work again after they were told to keep failing. */
  beiErholung?: () => void;
}

/** Failed write-backs in a row after which the saves count as failing for good. */
export const FEHLSCHLAEGE_BIS_MELDUNG = 2;

/** The line for the parent while the child's numbers cannot be saved. */
export const SPEICHERFEHLER_SATZ =
  "Die Zahlen können gerade nicht gespeichert werden. Klackerlo übt aus dem Speicher weiter.";

// Ids become part of a file name; only letters and digits keep that name inside the data
// directory, whatever a damaged or foreign profile list holds.
const SICHERE_ID = /^[a-z0-9]+$/;

function dateiFuerIdErlaubt(id: string): boolean {
  return SICHERE_ID.test(id);
}

/** The store file name of a child; refuses ids that could point outside the data directory. */
export function kindDateiname(id: string): string {
  if (!dateiFuerIdErlaubt(id)) throw new Error("Ungültige Kind-Id: " + JSON.stringify(id));
  return `kind-${id}.json`;
}

/**
 * A child's storage inside the host: an in-memory mirror of its store file. Every change is
 * sent to the host at once, so whatever the child did is in the host's memory, which the
 * host saves on every way out (a closed window, a hang-up, Ctrl+C, logging out); only the
 * writing of the file waits for a pause of WARTEZEIT_MS.
 */
export class DateiKindSpeicher implements Speicher, Wegschreibend {
  /** The child's store, opened without automatic saving. */
  readonly store: Store;
  /** The child's data, always current. */
  readonly zwischen: ZwischenSpeicher;
  /** Keys whose value still has to go to the host (a failed command's, an unchanged write's). */
  readonly geaendert = new Set<string>();
  private readonly wecker: Wecker;
  private timer: { handle: unknown } | null = null;
  // The commands on the way to the host; each answers whether it was carried out.
  private readonly unterwegs = new Set<Promise<boolean>>();
  // The host's memory holds changes its file does not have yet.
  private ungespeichert = false;
  // The write-back in flight; the next one saves only after it, so waiting for the latest
  // write-back waits for all before it.
  private laufend: Promise<void> = Promise.resolve();
  private fehlschlaege = 0;
  private gemeldet = false;
  private readonly beiDauerfehler: () => void;
  private readonly beiErholung: () => void;

  /**
   * A mirror over the given store holding the given text values; `beiDauerfehler` is called
   * once when FEHLSCHLAEGE_BIS_MELDUNG write-backs in a row have failed, `beiErholung` at
   * the first write-back that succeeds after that.
   */
  constructor(
    store: Store,
    daten: Iterable<[string, string]>,
    wecker: Wecker,
    beiDauerfehler: () => void = () => undefined,
    beiErholung: () => void = () => undefined,
  ) {
    this.store = store;
    this.wecker = wecker;
    this.beiDauerfehler = beiDauerfehler;
    this.beiErholung = beiErholung;
    this.zwischen = new ZwischenSpeicher(daten, () => {
      this.senden();
      this.timerAbstellen();
      this.timer = { handle: this.wecker.stellen(WARTEZEIT_MS, () => void this.wegschreiben()) };
    });
  }

  /** True while changes wait to be sent or saved, also after a write-back that failed. */
  get ausstehend(): boolean {
    return this.geaendert.size > 0 || this.unterwegs.size > 0 || this.ungespeichert;
  }

  /** The child's value under the key, from memory. */
  getItem(schluessel: string): string | null {
    return this.zwischen.getItem(schluessel);
  }

  /** Sets the value in memory and sends it to the host. */
  setItem(schluessel: string, wert: string): void {
    this.geaendert.add(schluessel);
    this.zwischen.setItem(schluessel, wert);
  }

  /** Removes the key in memory and from the host's memory. */
  removeItem(schluessel: string): void {
    this.geaendert.add(schluessel);
    this.zwischen.removeItem(schluessel);
  }

  /** All pairs (key, text) of the child's data in insertion order. */
  eintraege(): Array<[string, string]> {
    return this.zwischen.eintraege();
  }

  /**
   * Sends what is not sent yet, waits for every command on the way and saves the file once.
   * Resolves when this write-back and every one before it has finished; never rejects.
   */
  wegschreiben(): Promise<void> {
    this.timerAbstellen();
    const fertig = this.laufend.then(() => this.sichern());
    this.laufend = fertig;
    return fertig;
  }

  private async sichern(): Promise<void> {
    this.senden();
    const ergebnisse = await Promise.all([...this.unterwegs]);
    if (ergebnisse.includes(false)) {
      this.fehlgeschlagen();
      return;
    }
    if (!this.ungespeichert) return;
    this.ungespeichert = false;
    try {
      await this.store.save();
    } catch {
      // The host keeps the changes in memory and saves them at the next try or at its end.
      this.ungespeichert = true;
      this.fehlgeschlagen();
      return;
    }
    this.fehlschlaege = 0;
    if (this.gemeldet) {
      this.gemeldet = false;
      this.beiErholung();
    }
  }

  // Sends every waiting key with its value now, within the change's own task, without
  // waiting for the answers to earlier commands: the host carries out memory commands in
  // the order they arrive, and a page that dies right after a change has handed it over.
  // A failed command puts its key back, to go again with the next change or write-back.
  private senden(): void {
    for (const schluessel of [...this.geaendert]) {
      this.geaendert.delete(schluessel);
      const wert = this.zwischen.getItem(schluessel);
      const befehl = (wert == null ? this.store.delete(schluessel) : this.store.set(schluessel, wert)).then(
        () => {
          this.ungespeichert = true;
          return true;
        },
        () => {
          this.geaendert.add(schluessel);
          return false;
        },
      );
      this.unterwegs.add(befehl);
      void befehl.then(() => this.unterwegs.delete(befehl));
    }
  }

  // One failure may pass (the next write-back sends it again); failures in a row are told once.
  private fehlgeschlagen(): void {
    this.fehlschlaege++;
    if (this.gemeldet || this.fehlschlaege < FEHLSCHLAEGE_BIS_MELDUNG) return;
    this.gemeldet = true;
    this.beiDauerfehler();
  }

  private timerAbstellen(): void {
    if (this.timer == null) return;
    this.wecker.abstellen(this.timer.handle);
    this.timer = null;
  }
}

/** The backend over the host's store service: "klackerlo.json" and one file per child. */
export class DateiAblage implements KinderAblage {
  /** The profile-list store, kept for the page life. */
  readonly listenStore: Store;
  private readonly client: StoreClient;
  private readonly umgebung: DateiUmgebung;

  /** A backend over an opened profile-list store. */
  constructor(listenStore: Store, client: StoreClient, umgebung: DateiUmgebung) {
    this.listenStore = listenStore;
    this.client = client;
    this.umgebung = umgebung;
  }

  /** Opens "klackerlo.json" through the client and returns the backend over it. */
  static async oeffnen(client: StoreClient, umgebung: DateiUmgebung): Promise<DateiAblage> {
    const store = await client.load(LISTEN_DATEI, storeOptionen());
    return new DateiAblage(store, client, umgebung);
  }

  /** The profile-list text, or null when absent (or not a text). */
  async kinderLesen(): Promise<string | null> {
    const wert = await this.listenStore.get(KINDER);
    return typeof wert === "string" ? wert : null;
  }

  /** Sets the profile list and saves its file before completing. */
  async kinderSchreiben(json: string): Promise<void> {
    await this.listenStore.set(KINDER, json);
    await this.listenStore.save();
  }

  /** Opens the child's file, mirrors its text values, sends changes at once and saves in batches. */
  async kindOeffnen(id: string): Promise<DateiKindSpeicher> {
    const store = await this.kindStore(id);
    const daten: Array<[string, string]> = [];
    for (const [schluessel, wert] of await store.entries()) {
      // Values of any other JSON type are not the program's; they stay in the file untouched.
      if (typeof wert === "string") daten.push([schluessel, wert]);
    }
    const speicher = new DateiKindSpeicher(
      store,
      daten,
      this.umgebung.wecker,
      this.umgebung.beiDauerfehler,
      this.umgebung.beiErholung,
    );
    this.umgebung.beimVerlassen(() => void speicher.wegschreiben());
    return speicher;
  }

  /** One text value of the child's file, or null; an id no file is named for has no values. */
  async kindEintrag(id: string, schluessel: string): Promise<string | null> {
    if (!dateiFuerIdErlaubt(id)) return null;
    const wert = await (await this.kindStore(id)).get(schluessel);
    return typeof wert === "string" ? wert : null;
  }

  /** Empties the child's file and saves it; the file stays as "{}". */
  async kindLoeschen(id: string): Promise<void> {
    // No file is ever named for a refused id, so it has no data; its entry can still leave
    // the list.
    if (!dateiFuerIdErlaubt(id)) return;
    const store = await this.kindStore(id);
    await store.clear();
    await store.save();
  }

  private kindStore(id: string): Promise<Store> {
    return this.client.load(kindDateiname(id), storeOptionen());
  }
}
