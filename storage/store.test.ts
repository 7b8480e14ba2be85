import { afterEach, describe, expect, it } from "vitest";
import { load } from "./store.js";

// A stand-in for the host: the store commands over an in-memory table, in the host's
// answer shapes, with every call recorded.
function fakeHost(fehler: Record<string, string> = {}) {
  const dateien = new Map<string, number>();
  const speicher = new Map<number, Map<string, unknown>>();
  const aufrufe: Array<[string, unknown]> = [];
  const host = {
    async aufrufen(befehl: string, daten?: unknown): Promise<unknown> {
      aufrufe.push([befehl, daten]);
      const meldung = fehler[befehl];
      if (meldung !== undefined) throw new Error(meldung);
      const d = daten as { path?: string; rid?: number; key?: string; value?: unknown };
      if (befehl === "store.load") {
        const path = d.path ?? "";
        if (!dateien.has(path)) {
          dateien.set(path, dateien.size + 1);
          speicher.set(dateien.size, new Map());
        }
        return dateien.get(path);
      }
      const inhalt = speicher.get(d.rid ?? -1);
      if (inhalt === undefined) throw new Error("no store is open with handle " + String(d.rid));
      switch (befehl) {
        case "store.get":
          return { exists: inhalt.has(d.key ?? ""), value: inhalt.get(d.key ?? "") ?? null };
        case "store.set":
          inhalt.set(d.key ?? "", d.value);
          return null;
        case "store.delete":
          return inhalt.delete(d.key ?? "");
        case "store.clear":
          inhalt.clear();
          return null;
        case "store.entries":
          return [...inhalt.entries()];
        case "store.save":
          return null;
      }
      throw new Error("unknown command: " + befehl);
    },
  };
  (globalThis as { klackerloHost?: unknown }).klackerloHost = host;
  return { aufrufe };
}

const OHNE = { autoSave: false, defaults: {} };

afterEach(() => {
  delete (globalThis as { klackerloHost?: unknown }).klackerloHost;
});

describe("store client", () => {
  it("keeps values by key and shares a store between loads of one name", async () => {
    const { aufrufe } = fakeHost();
    const a = await load("klackerlo.json", OHNE);
    expect(await a.get("fehlt")).toBeUndefined();
    await a.set("k", { liste: ["ä", 1] });
    await a.set("leer", null);
    const b = await load("klackerlo.json", OHNE);
    expect(await b.get("k")).toEqual({ liste: ["ä", 1] });
    expect(await b.get("leer")).toBeNull();
    expect(await b.entries()).toEqual([
      ["k", { liste: ["ä", 1] }],
      ["leer", null],
    ]);
    expect(await b.delete("k")).toBe(true);
    expect(await b.delete("k")).toBe(false);
    await b.clear();
    expect(await a.entries()).toEqual([]);
    await a.save();
    expect(aufrufe[0]).toEqual(["store.load", { path: "klackerlo.json", options: OHNE }]);
    expect(aufrufe.at(-1)).toEqual(["store.save", { rid: 1 }]);
  });

  it("saves after every change only with automatic saving", async () => {
    const { aufrufe } = fakeHost();
    const auto = await load("a.json", { autoSave: true, defaults: {} });
    await auto.set("k", 1);
    await auto.delete("k");
    await auto.clear();
    expect(aufrufe.filter(([b]) => b === "store.save")).toHaveLength(3);
    const still = await load("b.json", OHNE);
    await still.set("k", 1);
    expect(aufrufe.filter(([b]) => b === "store.save")).toHaveLength(3);
  });

  it("rejects with the host's error text", async () => {
    fakeHost({ "store.save": "cannot write /x/kind-1.json: Read-only file system" });
    const store = await load("kind-1.json", OHNE);
    await expect(store.save()).rejects.toThrow("cannot write /x/kind-1.json: Read-only file system");
    fakeHost({ "store.load": "a store name must be a plain file name without folders" });
    await expect(load("../x", OHNE)).rejects.toThrow("plain file name");
  });

  it("rejects outside the host and on answers of the wrong shape", async () => {
    await expect(load("klackerlo.json", OHNE)).rejects.toThrow(Error);
    (globalThis as { klackerloHost?: unknown }).klackerloHost = {
      aufrufen: async (befehl: string) => (befehl === "store.load" ? "eins" : null),
    };
    await expect(load("klackerlo.json", OHNE)).rejects.toThrow("store.load");
    (globalThis as { klackerloHost?: unknown }).klackerloHost = {
      aufrufen: async (befehl: string) => (befehl === "store.load" ? 1 : "kaputt"),
    };
    const store = await load("klackerlo.json", OHNE);
    await expect(store.get("k")).rejects.toThrow("store.get");
    await expect(store.entries()).rejects.toThrow("store.entries");
  });
});
