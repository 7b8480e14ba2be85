// Typing in the real window under Xvfb: real key events through the German layout reach the
// run exactly as typed, and what was booked is in the child's file after the window closes.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { ABWARTEN, Probe, frischeUmgebung, xBefehl, xvfbStarten, type Xvfb } from "../../shell/tests/window/harness.js";

let xvfb: Xvfb;
beforeAll(async () => {
  xvfb = await xvfbStarten();
  await xBefehl(xvfb, "setxkbmap", ["-display", xvfb.display, "de"]);
});
afterAll(async () => {
  await xvfb?.stoppen();
});

// Capitals, umlauts, ß and "?" need Shift or their own keys; "^" and "é" come from dead keys.
const TEXT = "Ärger? Die Straße ^ im Café ist groß.";

const ANLEGEN_UND_TEXT_UEBEN = `
  ${ABWARTEN('document.getElementById("kinderwahl")?.hidden === false')}
  document.getElementById("kinderwahl-name").value = "Lea";
  document.getElementById("kinderwahl-neu").requestSubmit();
  ${ABWARTEN('document.getElementById("startseite")?.hidden === false')}
  document.querySelector('.rubrik[data-modus="lektion"]').click();
  [...document.querySelectorAll("#saetze .satz")].pop().click();
  [...document.querySelectorAll("#wahl-gitter .satz")].pop().click();
  const feld = document.getElementById("eigener-text");
  feld.value = ${JSON.stringify(TEXT)};
  feld.dispatchEvent(new Event("input", { bubbles: true }));
  document.getElementById("eigener-nehmen").click();
  ${ABWARTEN('!document.getElementById("dialog-eigener").open')}
  return sessionStorage.getItem("klackerlo:aktives-kind");`;

// Key events reach the page through the X server and GTK a little later than xdotool returns.
const STAND = `
  const bis = Date.now() + 15000;
  while (document.querySelectorAll("#zeilen .z.getippt, #zeilen .z.falsch").length < ${TEXT.length - 1} && Date.now() < bis) {
    await new Promise((f) => setTimeout(f, 20));
  }
  return {
  getippt: [...document.querySelectorAll("#zeilen .z.getippt")].map((z) => z.textContent).join(""),
  falsch: document.querySelectorAll("#zeilen .z.falsch").length,
  fokus: document.activeElement?.id,
};`;

// The X focus reaches the web view a moment after xdotool returns; a key sent before that is
// lost, so wait until the page itself has the focus.
async function fokussieren(probe: Probe, fenster: string): Promise<void> {
  await xBefehl(xvfb, "xdotool", ["windowfocus", "--sync", fenster]);
  await probe.js(`
    const bis = Date.now() + 5000;
    while (!(document.hasFocus() && document.activeElement?.id === "eingabe") && Date.now() < bis) {
      await new Promise((f) => setTimeout(f, 20));
    }
    await new Promise((f) => setTimeout(f, 150));`);
}

async function fensterId(): Promise<string> {
  const ids = await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Klackerlo$"]);
  const id = ids.trim().split("\n")[0];
  if (id == null || id === "") throw new Error("kein Fenster");
  return id;
}

const ANLEGEN_UND_FREI = `
  ${ABWARTEN('document.getElementById("kinderwahl")?.hidden === false')}
  document.getElementById("kinderwahl-name").value = "Ben";
  document.getElementById("kinderwahl-neu").requestSubmit();
  ${ABWARTEN('document.getElementById("startseite")?.hidden === false')}
  document.querySelector('.rubrik[data-modus="frei"]').click();
  return sessionStorage.getItem("klackerlo:aktives-kind");`;

describe("the page in the window", () => {
  it("fits the window of 1280 × 820 without a page scroll bar on the start page and in every mode", async () => {
    const umgebung = frischeUmgebung();
    const bilder = process.env.BILDER_DIR ?? "/tmp/klackerlo-bilder";
    mkdirSync(bilder, { recursive: true });
    try {
      const probe = await Probe.starten(xvfb, umgebung);
      try {
        await probe.js<string>(ANLEGEN_UND_FREI);
        const fenster = await fensterId();
        const masse = `return { hoch: document.scrollingElement.scrollHeight, breit: document.scrollingElement.scrollWidth, fensterHoch: innerHeight, fensterBreit: innerWidth };`;
        const gemessen: Record<string, unknown> = {};
        for (const ansicht of ["start", "frei", "lektion", "abschrift"]) {
          await probe.js(
            ansicht === "start"
              ? `document.getElementById("knopf-start").click();`
              : `document.querySelector('.rubrik[data-modus="${ansicht}"]').click();`,
          );
          await probe.js(`await new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(f)));`);
          const m = await probe.js<{ hoch: number; breit: number; fensterHoch: number; fensterBreit: number }>(masse);
          gemessen[ansicht] = m.hoch <= m.fensterHoch && m.breit <= m.fensterBreit ? "passt" : m;
          await xBefehl(xvfb, "import", ["-window", fenster, join(bilder, `fenster-${ansicht}.png`)]);
        }
        expect(gemessen).toEqual({ start: "passt", frei: "passt", lektion: "passt", abschrift: "passt" });
      } finally {
        await probe.beenden();
      }
    } finally {
      umgebung.aufraeumen();
    }
  });
});

describe("typing in the window", () => {
  it("takes capitals, umlauts, ß, ? and dead keys exactly once, and keeps what was booked after closing", async () => {
    const umgebung = frischeUmgebung();
    try {
      const probe = await Probe.starten(xvfb, umgebung);
      try {
        const id = await probe.js<string>(ANLEGEN_UND_TEXT_UEBEN);
        const fenster = await fensterId();
        await fokussieren(probe, fenster);
        const [vorDach, nachDach] = TEXT.split("^ ") as [string, string];
        const [vorAkzent, nachAkzent] = nachDach.split("é") as [string, string];
        await xBefehl(xvfb, "xdotool", ["type", "--delay", "30", vorDach]);
        await xBefehl(xvfb, "xdotool", ["key", "--delay", "60", "dead_circumflex", "space", "space"]);
        await xBefehl(xvfb, "xdotool", ["type", "--delay", "30", vorAkzent]);
        await xBefehl(xvfb, "xdotool", ["key", "--delay", "60", "dead_acute", "e"]);
        await xBefehl(xvfb, "xdotool", ["type", "--delay", "30", nachAkzent.slice(0, -1)]);
        const stand = await probe.js<{ getippt: string; falsch: number; fokus: string }>(STAND);
        expect(stand).toEqual({ getippt: TEXT.slice(0, -1), falsch: 0, fokus: "eingabe" });
        // Without a graphics chip the keyboard draws in frames after the sheet's: it still
        // lights the next key, and no hit's flash is left standing.
        const tasten = await probe.js<{ dran: string; blinkt: number }>(`
          ${ABWARTEN('document.querySelectorAll(".taste.treffer, .taste.danebe").length === 0 && document.querySelector(".taste.dran") != null')}
          return { dran: document.querySelector(".taste.dran").textContent, blinkt: document.querySelectorAll(".taste.treffer, .taste.danebe").length };`);
        expect(tasten).toEqual({ dran: ":.", blinkt: 0 });

        await xBefehl(xvfb, "xdotool", ["key", "Escape"]);
        expect(await probe.js(`${ABWARTEN('document.getElementById("dialog-ergebnis").open')} return document.getElementById("ergebnis-werte").textContent;`)).toContain("0Fehler");
        expect(await probe.schliessen()).toEqual({ code: 0, signal: null });

        const datei = JSON.parse(umgebung.datei(`kind-${id}.json`) ?? "{}") as Record<string, string>;
        const statistik = JSON.parse(datei["klackerlo:statistik:v1"] ?? "{}") as { zeichen: Record<string, { gesamt: number; fehler: number }> };
        const gebucht = Object.values(statistik.zeichen).reduce((summe, z) => summe + z.gesamt, 0);
        expect(gebucht).toBe(TEXT.length - 1);
        expect(statistik.zeichen["é"]).toEqual({ gesamt: 1, fehler: 0 });
        expect(statistik.zeichen["^"]).toEqual({ gesamt: 1, fehler: 0 });
        const fortschritt = JSON.parse(datei["klackerlo:fortschritt:v1"] ?? "{}") as Record<string, { laeufe: number; besteApm: number }>;
        const eintrag = Object.values(fortschritt)[0];
        expect(eintrag?.laeufe).toBe(1);
        expect(eintrag?.besteApm).toBeGreaterThan(0);
      } finally {
        await probe.beenden();
      }
    } finally {
      umgebung.aufraeumen();
    }
  });

  it("saves free typing that was never evaluated when the window is closed", async () => {
    const umgebung = frischeUmgebung();
    try {
      const probe = await Probe.starten(xvfb, umgebung);
      try {
        const id = await probe.js<string>(ANLEGEN_UND_FREI);
        await fokussieren(probe, await fensterId());
        await xBefehl(xvfb, "xdotool", ["type", "--delay", "40", "hallo mumpel wie geht es"]);
        await probe.js(`
          const bis = Date.now() + 5000;
          while (!(document.getElementById("zeilen").textContent ?? "").includes("geht es") && Date.now() < bis) {
            await new Promise((f) => setTimeout(f, 20));
          }`);
        expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
        const datei = JSON.parse(umgebung.datei(`kind-${id}.json`) ?? "{}") as Record<string, string>;
        const tempo = JSON.parse(datei["klackerlo:tempo:v1"] ?? "{}") as { zeichen?: Record<string, { anzahl: number }> };
        const intervalle = Object.values(tempo.zeichen ?? {}).reduce((summe, z) => summe + z.anzahl, 0);
        // The first keystroke has no interval before it.
        expect(intervalle).toBe("hallo mumpel wie geht es".length - 1);
      } finally {
        await probe.beenden();
      }
    } finally {
      umgebung.aufraeumen();
    }
  });
});
