// The focus rule in the real window, with real pointer and key events through the German
// layout: after Mumpel, a tab, the choice row or a dialog closed by key or mouse, the next
// printable key types into the sheet; the result keeps itself open in its first second.
import { afterAll, beforeAll, expect, it } from "vitest";
import { Probe, frischeUmgebung, xBefehl, xvfbStarten, type Xvfb } from "../../shell/tests/window/harness.js";

let xvfb: Xvfb;
let probe: Probe;
let fenster = "";
const umgebung = frischeUmgebung();

const ABWARTEN = (ausdruck: string) => `
  await new Promise((fertig) => {
    const bis = Date.now() + 5000;
    const pruefen = () => (${ausdruck} || Date.now() > bis ? fertig() : setTimeout(pruefen, 10));
    pruefen();
  });`;

beforeAll(async () => {
  xvfb = await xvfbStarten();
  await xBefehl(xvfb, "setxkbmap", ["-display", xvfb.display, "de"]);
  probe = await Probe.starten(xvfb, umgebung);
  await probe.js(`
    ${ABWARTEN('document.getElementById("kinderwahl")?.hidden === false')}
    document.getElementById("kinderwahl-name").value = "Lea";
    document.getElementById("kinderwahl-neu").requestSubmit();
    ${ABWARTEN('document.getElementById("startseite")?.hidden === false')}`);
  const ids = await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Klackerlo$"]);
  fenster = ids.trim().split("\n")[0] ?? "";
  await xBefehl(xvfb, "xdotool", ["windowfocus", "--sync", fenster]);
}, 60_000);
afterAll(async () => {
  await probe?.beenden();
  umgebung.aufraeumen();
  await xvfb?.stoppen();
});

/** Clicks the middle of the element the selector names, as a mouse does. */
async function klicken(selektor: string): Promise<void> {
  const mitte = await probe.js<{ x: number; y: number }>(`
    const r = document.querySelector(${JSON.stringify(selektor)}).getBoundingClientRect();
    return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };`);
  await xBefehl(xvfb, "xdotool", ["mousemove", "--window", fenster, String(mitte.x), String(mitte.y), "click", "1"]);
  await probe.js(`await new Promise((f) => setTimeout(f, 150));`);
}

async function taste(...tasten: string[]): Promise<void> {
  await xBefehl(xvfb, "xdotool", ["key", "--delay", "60", ...tasten]);
  await probe.js(`await new Promise((f) => setTimeout(f, 150));`);
}

async function bereich(modus: string): Promise<void> {
  await probe.js(`
    document.querySelector('.rubrik[data-modus="${modus}"]').click();
    await new Promise((f) => setTimeout(f, 100));`);
}

const ERGEBNIS_OFFEN = `return document.getElementById("dialog-ergebnis").open;`;

// The sheet took the next key: in free practice the text grew by it, in a lesson the run moved on.
async function tipptInsBlatt(): Promise<boolean> {
  const DRAN = `[...document.querySelectorAll("#zeilen .z")].findIndex((e) => e.classList.contains("dran"))`;
  const vorher = await probe.js<{ text: string; dran: number }>(`return { text: document.getElementById("zeilen").textContent, dran: ${DRAN} };`);
  await xBefehl(xvfb, "xdotool", ["type", "--delay", "40", "q"]);
  const erwartet = vorher.text === "Schreib etwas …" ? "q" : vorher.text + "q";
  return probe.js<boolean>(`
    const frei = document.getElementById("blatt").classList.contains("frei");
    const weiter = () => (frei ? document.getElementById("zeilen").textContent === ${JSON.stringify(erwartet)} : ${DRAN} === ${vorher.dran + 1});
    const bis = Date.now() + 3000;
    while (!weiter() && Date.now() < bis) await new Promise((f) => setTimeout(f, 20));
    return weiter();`);
}

const FAELLE: [string, string, () => Promise<void>][] = [
  ["a tap on Mumpel", "frei", () => klicken("#mumpel-knopf")],
  ["a click on a tab", "frei", () => klicken('.rubrik[data-modus="frei"]')],
  [
    "the result closed with the mouse",
    "frei",
    async () => {
      await xBefehl(xvfb, "xdotool", ["type", "--delay", "40", "hallo"]);
      await taste("Escape");
      await probe.js(`await new Promise((f) => setTimeout(f, 1100));`);
      await klicken('#dialog-ergebnis button[value="weiter"]');
    },
  ],
  [
    "an arrow of the choice row",
    "lektion",
    async () => {
      await probe.js(`[...document.querySelectorAll("#saetze .satz.pfeil")].pop().id = "pfeil-test";`);
      await klicken("#pfeil-test");
    },
  ],
  [
    "the choice closed with Escape",
    "lektion",
    async () => {
      await probe.js(`[...document.querySelectorAll("#saetze .satz")].pop().id = "alle-test";`);
      await klicken("#alle-test");
      await taste("Escape");
    },
  ],
  [
    "the settings closed with Escape",
    "lektion",
    async () => {
      await klicken("#knopf-einstellungen");
      await taste("Escape");
    },
  ],
];

it.each(FAELLE)("after %s the next key types into the sheet", async (_fall, modus, benutzen) => {
  await bereich(modus);
  await benutzen();
  expect(await probe.js<boolean>(ERGEBNIS_OFFEN)).toBe(false);
  expect(await tipptInsBlatt()).toBe(true);
});

it("keeps the result open against Escape pressed twice, and closes it with Escape a second later", async () => {
  await bereich("frei");
  // Keys reach the page a little after xdotool returns: count the Escapes the page has seen.
  await probe.js(`globalThis.escapes = 0; document.addEventListener("keydown", (e) => { if (e.key === "Escape") globalThis.escapes++; }, true);`);
  const escapes = (n: number) => probe.js(`${ABWARTEN(`globalThis.escapes >= ${n}`)} await new Promise((f) => setTimeout(f, 100));`);
  await xBefehl(xvfb, "xdotool", ["type", "--delay", "40", "hallo"]);
  await xBefehl(xvfb, "xdotool", ["key", "--delay", "60", "Escape", "Escape"]);
  await escapes(2);
  expect(await probe.js<boolean>(ERGEBNIS_OFFEN)).toBe(true);
  await probe.js(`await new Promise((f) => setTimeout(f, 1100));`);
  await xBefehl(xvfb, "xdotool", ["key", "Escape"]);
  await escapes(3);
  expect(await probe.js<boolean>(ERGEBNIS_OFFEN)).toBe(false);
  expect(await tipptInsBlatt()).toBe(true);
});
