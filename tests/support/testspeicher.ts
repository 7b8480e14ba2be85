// Storages for unit tests: one that keeps everything in memory and one that fails at every call.
import type { Speicher } from "../../storage/speicher.js";
import { ZwischenSpeicher } from "../../storage/zwischenspeicher.js";

/** A fresh in-memory storage holding the given pairs; a test reads what it keeps from `daten`. */
export function neuerSpeicher(werte: Readonly<Record<string, string>> = {}): ZwischenSpeicher {
  return new ZwischenSpeicher(Object.entries(werte));
}

/** A storage that throws at every read, write and removal, as a locked or full one does. */
export const kaputterSpeicher: Speicher = {
  getItem: () => {
    throw new Error("gesperrt");
  },
  setItem: () => {
    // A full page storage names its error like this; a plain Error keeps the module free of the DOM.
    const fehler = new Error("voll");
    fehler.name = "QuotaExceededError";
    throw fehler;
  },
  removeItem: () => {
    throw new Error("gesperrt");
  },
};
