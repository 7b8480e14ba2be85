// Every way of leaving saves what the child typed: keystrokes of an unfinished lesson piece,
// typed with real keys, are all in the child's file once "Kind wechseln" has reloaded the
// page, before the program's own save at its end.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, expect, it } from "vitest";
import { ABWARTEN, Probe, frischeUmgebung, xBefehl, xvfbStarten, type Xvfb } from "./harness.js";

let xvfb: Xvfb;
beforeAll(async () => {
  xvfb = await xvfbStarten();
  await xBefehl(xvfb, "setxkbmap", ["-display", xvfb.display, "de"]);
});
afterAll(async () => {
  await xvfb?.stoppen();
});

const ERSTES = "erstes0001";
const TEXT = "Mumpel mag Kekse und Saft.";
const GETIPPT = TEXT.slice(0, 12);

// An own text as the lesson piece, so the test knows what to type.
const TEXT_UEBEN = `
  ${ABWARTEN('document.getElementById("startseite")?.hidden === false')}
  document.querySelector('.rubrik[data-modus="lektion"]').click();
  [...document.querySelectorAll("#saetze .satz")].pop().click();
  [...document.querySelectorAll("#wahl-gitter .satz")].pop().click();
  const feld = document.getElementById("eigener-text");
  feld.value = ${JSON.stringify(TEXT)};
  feld.dispatchEvent(new Event("input", { bubbles: true }));
  document.getElementById("eigener-nehmen").click();
  ${ABWARTEN('!document.getElementById("dialog-eigener").open')}`;

it("keeps every keystroke of an unfinished lesson piece when the child is switched", async () => {
  const umgebung = frischeUmgebung();
  mkdirSync(umgebung.appDaten, { recursive: true });
  const liste = JSON.stringify({ kinder: [{ id: ERSTES, name: "Lea" }, { id: "zweites001", name: "Tom" }] });
  writeFileSync(join(umgebung.appDaten, "klackerlo.json"), JSON.stringify({ "klackerlo:kinder:v1": liste }));
  const probe = await Probe.starten(xvfb, umgebung);
  try {
    await probe.js(`${ABWARTEN('document.getElementById("kinderwahl")?.hidden === false')}
      document.querySelector(".kind-knopf").click();`);
    await probe.js(TEXT_UEBEN);
    const fenster = (await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Klackerlo$"])).trim().split("\n")[0] ?? "";
    await xBefehl(xvfb, "xdotool", ["windowfocus", "--sync", fenster]);
    await probe.js(`${ABWARTEN('document.hasFocus() && document.activeElement?.id === "eingabe"')}
      await new Promise((f) => setTimeout(f, 150));`);
    await xBefehl(xvfb, "xdotool", ["type", "--delay", "40", GETIPPT]);
    expect(
      await probe.js(`
        const bis = Date.now() + 5000;
        const zahl = () => document.querySelectorAll("#zeilen .z.getippt, #zeilen .z.falsch").length;
        while (zahl() < ${GETIPPT.length} && Date.now() < bis) await new Promise((f) => setTimeout(f, 20));
        return zahl();`),
    ).toBe(GETIPPT.length);

    const geladen = probe.neuGeladen();
    // The click waits a moment, so this call's answer leaves the page before the reload starts.
    await probe.js(`setTimeout(() => document.getElementById("kind-wechseln").click(), 20);`);
    await geladen;
    // Written by the switch itself, not by the program's save at its end.
    const datei = JSON.parse(umgebung.datei(`kind-${ERSTES}.json`) ?? "{}") as Record<string, string>;
    const statistik = JSON.parse(datei["klackerlo:statistik:v1"] ?? "{}") as {
      zeichen?: Record<string, { gesamt: number; fehler: number }>;
    };
    const gebucht = Object.fromEntries(Object.entries(statistik.zeichen ?? {}).map(([z, w]) => [z, w.gesamt]));
    const erwartet: Record<string, number> = {};
    for (const z of GETIPPT) erwartet[z] = (erwartet[z] ?? 0) + 1;
    expect(gebucht).toEqual(erwartet);
    expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
  } finally {
    await probe.beenden();
    umgebung.aufraeumen();
  }
});
