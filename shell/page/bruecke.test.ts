// The page's side of the bridge, run in a window of its own: a command the host leaves
// unanswered fails after ten seconds, the commands after it are answered as usual, and a
// late answer changes nothing.
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import ts from "typescript";
import { afterEach, beforeEach, expect, it, vi } from "vitest";

interface Bruecke {
  aufrufen(befehl: string, daten?: unknown): Promise<unknown>;
}

const QUELLE = ts.transpileModule(readFileSync(resolve(import.meta.dirname, "bruecke.ts"), "utf8"), {
  compilerOptions: { target: ts.ScriptTarget.ES2022 },
}).outputText;

// A window with the bridge placed on it; the test plays the relay.
function fenster() {
  const seite = new EventTarget() as EventTarget & { klackerloHost?: Bruecke };
  const anfragen: Array<{ id: number; befehl: string }> = [];
  seite.addEventListener("klackerlo-anfrage", (e) => anfragen.push(JSON.parse((e as CustomEvent<string>).detail)));
  new Function("window", QUELLE)(seite);
  const antworten = (id: number, wert: unknown) =>
    seite.dispatchEvent(new CustomEvent("klackerlo-antwort", { detail: JSON.stringify({ id, ok: true, wert }) }));
  return { host: seite.klackerloHost as Bruecke, anfragen, antworten };
}

beforeEach(() => void vi.useFakeTimers());
afterEach(() => void vi.useRealTimers());

it("fails a command the host leaves unanswered after ten seconds, and goes on with the next", async () => {
  const { host, anfragen, antworten } = fenster();
  const haengt = host.aufrufen("store.set", { key: "a" });
  const fehler = haengt.then(
    () => "erfuellt",
    (f: unknown) => (f as Error).message,
  );
  const danach = host.aufrufen("store.save", {});
  antworten(anfragen[1]?.id ?? -1, null);
  await expect(danach).resolves.toBeNull();

  await vi.advanceTimersByTimeAsync(9999);
  let fertig = false;
  void fehler.then(() => (fertig = true));
  await Promise.resolve();
  expect(fertig).toBe(false);
  await vi.advanceTimersByTimeAsync(1);
  expect(await fehler).toBe("Der Host hat nicht rechtzeitig geantwortet: store.set");

  // The late answer finds nothing to settle; later commands still work.
  antworten(anfragen[0]?.id ?? -1, null);
  const neu = host.aufrufen("store.get", {});
  antworten(anfragen[2]?.id ?? -1, 7);
  await expect(neu).resolves.toBe(7);
});

it("an answered command leaves no timer behind", async () => {
  const { host, anfragen, antworten } = fenster();
  const antwort = host.aufrufen("store.load", {});
  antworten(anfragen[0]?.id ?? -1, 1);
  await expect(antwort).resolves.toBe(1);
  expect(vi.getTimerCount()).toBe(0);
});
