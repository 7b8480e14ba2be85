// Profiles and their store files in the real window under Xvfb (see the harness's notes).
import { mkdirSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { Probe, frischeUmgebung, xBefehl, xvfbStarten, type Umgebung, type Xvfb } from "../../shell/tests/window/harness.js";

let xvfb: Xvfb;
beforeAll(async () => {
  xvfb = await xvfbStarten();
});
afterAll(async () => {
  await xvfb?.stoppen();
});

const ALT = { "klackerlo:statistik:v1": '{"s":1}', "klackerlo:modus:v1": "lektion" };

// Page-side snippets: waiting for the screen and creating a child in the chooser.
const BILDSCHIRM_ABWARTEN = `
  await new Promise((fertig) => {
    const pruefen = () => (document.getElementById("startseite")?.hidden === false ? fertig() : setTimeout(pruefen, 5));
    pruefen();
  });`;

const WAHL_ABWARTEN = `
  await new Promise((fertig) => {
    const pruefen = () => (document.getElementById("kinderwahl")?.hidden === false ? fertig() : setTimeout(pruefen, 5));
    pruefen();
  });`;

function anlegen(name: string, alteDaten: Record<string, string> = {}): string {
  return `
    ${WAHL_ABWARTEN}
    for (const [k, v] of Object.entries(${JSON.stringify(alteDaten)})) localStorage.setItem(k, v);
    document.getElementById("kinderwahl-name").value = ${JSON.stringify(name)};
    document.getElementById("kinderwahl-neu").requestSubmit();
    ${BILDSCHIRM_ABWARTEN}
    return { id: sessionStorage.getItem("klackerlo:aktives-kind"), name: document.getElementById("kind-name").textContent, um: Date.now() };`;
}

interface Angelegt {
  id: string;
  name: string;
  um: number;
}

function wert(probe: Probe, datei: string, schluessel: string): Promise<unknown> {
  return probe.storeClient(
    `const s = await store.load(${JSON.stringify(datei)}, { autoSave: false, defaults: {} }); return (await s.get(${JSON.stringify(schluessel)})) ?? null;`,
  );
}

function alleDateien(wurzel: string): string[] {
  return readdirSync(wurzel, { recursive: true, withFileTypes: true })
    .filter((e) => e.isFile())
    .map((e) => relative(wurzel, join(e.parentPath, e.name)));
}

async function mitProbe<T>(umgebung: Umgebung, tun: (probe: Probe) => Promise<T>): Promise<T> {
  const probe = await Probe.starten(xvfb, umgebung);
  try {
    return await tun(probe);
  } finally {
    await probe.beenden();
  }
}

describe("profiles in the host", () => {
  it("creates the first child, keeps its data through a close right after a change, and reopens it", async () => {
    const umgebung = frischeUmgebung();
    try {
      const angelegt = await mitProbe(umgebung, async (probe) => {
        expect(
          await probe.js(`${WAHL_ABWARTEN} return [document.getElementById("kinderwahl").hidden, document.getElementById("kinderwahl-titel").textContent, document.activeElement?.id];`),
        ).toEqual([false, "Hallo! Wie heißt du?", "kinderwahl-name"]);
        // The takeover of old data changes the child's storage just before the screen shows;
        // the window is closed at once, well within the write-back's 250 ms.
        const kind = await probe.js<Angelegt>(anlegen(" Lea ", ALT));
        const abstand = Date.now() - kind.um;
        expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
        expect(abstand).toBeLessThan(50);
        return kind;
      });
      expect(angelegt.name).toBe("Lea");
      expect(angelegt.id).toMatch(/^[a-z0-9]{10}$/);

      expect(umgebung.datei("klackerlo.json")).toBe(
        "{\n" + `  "klackerlo:kinder:v1": ${JSON.stringify(JSON.stringify({ kinder: [{ id: angelegt.id, name: "Lea" }] }))}\n` + "}",
      );
      const kindDatei = umgebung.datei(`kind-${angelegt.id}.json`) ?? "";
      expect(JSON.parse(kindDatei)).toEqual(ALT);
      // Pretty-printed: one member per line, each value a JSON string.
      expect(kindDatei.split("\n")).toHaveLength(4);
      for (const zeile of kindDatei.split("\n").slice(1, -1)) expect(zeile).toMatch(/^ {2}"klackerlo:[a-z-]+:v1": ".*",?$/);

      // A restart (fresh session) opens the only child with its data; the old keys are gone.
      await mitProbe(umgebung, async (probe) => {
        await probe.js(BILDSCHIRM_ABWARTEN);
        expect(await probe.js(`return [document.getElementById("kind-name").textContent, localStorage.length];`)).toEqual(["Lea", 0]);
        expect(await wert(probe, `kind-${angelegt.id}.json`, "klackerlo:modus:v1")).toBe("lektion");
      });
    } finally {
      umgebung.aufraeumen();
    }
  });

  it("sends pending changes before switching child reloads the page", async () => {
    const umgebung = frischeUmgebung();
    try {
      await mitProbe(umgebung, async (probe) => {
        const kind = await probe.js<Angelegt>(anlegen("Ida", ALT));
        const geladen = probe.neuGeladen();
        // The click waits a moment, so this call's answer leaves the page before the reload starts.
        await probe.js(`setTimeout(() => document.getElementById("kind-wechseln").click(), 20);`);
        await geladen;
        expect(await probe.js(`${WAHL_ABWARTEN} return document.getElementById("kinderwahl").hidden;`)).toBe(false);
        // The reloaded page sees the service's memory: the batch reached it before the reload.
        expect(await wert(probe, `kind-${kind.id}.json`, "klackerlo:statistik:v1")).toBe('{"s":1}');
      });
    } finally {
      umgebung.aufraeumen();
    }
  });

  it("leaves out a listed id that points outside the data folder and creates no file for it", async () => {
    const umgebung = frischeUmgebung();
    try {
      mkdirSync(umgebung.appDaten, { recursive: true });
      const liste = { kinder: [{ id: "../../x", name: "X" }, { id: "../../../../y", name: "Y" }, { id: "bbbbbbbbbb", name: "Tom" }] };
      writeFileSync(join(umgebung.appDaten, "klackerlo.json"), JSON.stringify({ "klackerlo:kinder:v1": JSON.stringify(liste) }));
      const vorher = alleDateien(join(umgebung.daten, ".."));
      await mitProbe(umgebung, async (probe) => {
        // Such entries are left out: Tom, the only child left, starts without the chooser.
        await probe.js(BILDSCHIRM_ABWARTEN);
        expect(await probe.js(`return document.getElementById("kind-name").textContent;`)).toBe("Tom");
        expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
      });
      const neu = alleDateien(join(umgebung.daten, "..")).filter((d) => !vorher.includes(d));
      expect(neu.filter((d) => /(^|\/)(x|y)\.json$|kind-\.\./.test(d))).toEqual([]);
      // The entries stay in the file.
      expect(await mitProbe(umgebung, (probe) => wert(probe, "klackerlo.json", "klackerlo:kinder:v1"))).toBe(JSON.stringify(liste));
    } finally {
      umgebung.aufraeumen();
    }
  });
});

// The page stays out of the layout until its first screen is drawn: what then comes up has to
// be whole, with the host's footer above the chooser and every picture of the start page painted.
describe("the first screen in the host", () => {
  const PICTURES = ".start-mumpel, .start-modus-bild, .marke-logo";

  // How much the colours vary inside a rectangle of the window's picture: about 0 where only
  // the card's paper or the table shows, far more where a picture is painted.
  async function streuung(bild: string, r: { x: number; y: number; w: number; h: number }): Promise<number> {
    const geometrie = `${Math.round(r.w)}x${Math.round(r.h)}+${Math.round(r.x)}+${Math.round(r.y)}`;
    return Number(await xBefehl(xvfb, "/usr/bin/convert", [bild, "-crop", geometrie, "-format", "%[fx:standard_deviation]", "info:"]));
  }

  it("shows the chooser with the host's footer, then the start page with its pictures painted", async () => {
    const umgebung = frischeUmgebung();
    const bild = join(tmpdir(), `klackerlo-erstes-bild-${process.pid}.png`);
    try {
      mkdirSync(umgebung.appDaten, { recursive: true });
      const liste = { kinder: [{ id: "aaaaaaaaaa", name: "Lina" }, { id: "bbbbbbbbbb", name: "Ben" }] };
      writeFileSync(join(umgebung.appDaten, "klackerlo.json"), JSON.stringify({ "klackerlo:kinder:v1": JSON.stringify(liste) }));
      await mitProbe(umgebung, async (probe) => {
        const wahl = await probe.js(`
          ${WAHL_ABWARTEN}
          return { fuss: document.getElementById("fuss-satz").textContent, angezeigt: document.body.getClientRects().length > 0 };`);
        expect(wahl).toEqual({ fuss: "Läuft offline. Nichts wird gesendet. Deine Zahlen bleiben auf diesem Gerät.", angezeigt: true });

        const flaechen = await probe.js<Array<{ x: number; y: number; w: number; h: number }>>(`
          document.querySelector(".kind-knopf").click();
          ${BILDSCHIRM_ABWARTEN}
          await new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(f)));
          // The pictures are decoded when first painted; a second before the picture is taken.
          await new Promise((f) => setTimeout(f, 1000));
          return [...document.querySelectorAll(${JSON.stringify(PICTURES)})].map((e) => {
            const r = e.getBoundingClientRect();
            return { x: r.x, y: r.y, w: r.width, h: r.height };
          });`);
        expect(flaechen).toHaveLength(4);
        const fenster = (await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Klackerlo$"])).trim().split("\n")[0] ?? "";
        await xBefehl(xvfb, "import", ["-window", fenster, bild]);
        for (const flaeche of flaechen) expect(await streuung(bild, flaeche)).toBeGreaterThan(0.1);
      });
    } finally {
      rmSync(bild, { force: true });
      umgebung.aufraeumen();
    }
  });
});
