// Closing the terminal, Ctrl+C and logging out signal the program's whole process group,
// its web processes included, so the page dies with the host. Whatever the page has told the
// host by then must reach the file: a change made by the page (the practice area, chosen in
// the real page) and one sent straight over the bridge, signalled 0, 50 and 150 ms later.
//
// KLACKERLO_GRUPPE_RUNDEN sets the starts per signal and delay (20 unless told).
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { Probe, frischeUmgebung, xvfbStarten, type Umgebung, type Xvfb } from "./harness.js";

let xvfb: Xvfb;
beforeAll(async () => {
  xvfb = await xvfbStarten();
});
afterAll(async () => {
  await xvfb?.stoppen();
});

const RUNDEN = Number(process.env["KLACKERLO_GRUPPE_RUNDEN"] ?? "20");
// Program lives at the same time; each has its own data folder.
const NEBENEINANDER = 3;
const SIGNALE: NodeJS.Signals[] = ["SIGHUP", "SIGINT", "SIGTERM"];
const ABSTAENDE = [0, 50, 150];
const KIND = "gruppe0001";

function umgebungMitKind(): Umgebung {
  const umgebung = frischeUmgebung();
  mkdirSync(umgebung.appDaten, { recursive: true });
  const liste = JSON.stringify({ kinder: [{ id: KIND, name: "Lea" }] });
  writeFileSync(join(umgebung.appDaten, "klackerlo.json"), JSON.stringify({ "klackerlo:kinder:v1": liste }));
  return umgebung;
}

// Chooses the copy test in the page once the practice screen is there.
const ABSCHRIFT_WAEHLEN = `
  await new Promise((fertig) => {
    const pruefen = () => (document.getElementById("startseite")?.hidden === false ? fertig() : setTimeout(pruefen, 5));
    pruefen();
  });
  document.querySelector('.rubrik[data-modus="abschrift"]').click();
  // The change is made once the click's task has ended, with everything it handed on.
  await new Promise((fertig) => setTimeout(fertig, 0));`;

const UEBER_DIE_BRUECKE = `
  const s = await store.load("gruppe.json", { autoSave: false, defaults: {} });
  await s.set("klackerlo:modus:v1", "abschrift");`;

type Weg = "page" | "bridge";

// One program life: a change, the signal to the group after the delay; answers whether the
// change is in the file and how the program ended.
async function einLeben(weg: Weg, signal: NodeJS.Signals, abstand: number): Promise<{ behalten: boolean; ende: string }> {
  const umgebung = umgebungMitKind();
  const probe = await Probe.starten(xvfb, umgebung, {}, { eigeneGruppe: true });
  try {
    if (weg === "page") await probe.js(ABSCHRIFT_WAEHLEN);
    else await probe.storeClient(UEBER_DIE_BRUECKE);
    if (abstand > 0) await new Promise((r) => setTimeout(r, abstand));
    process.kill(-probe.pid(), signal);
    const ende = await Promise.race([
      probe.beendet,
      new Promise<never>((_, nein) => setTimeout(() => nein(new Error("the program did not end")), 15000)),
    ]);
    const text = umgebung.datei(weg === "page" ? `kind-${KIND}.json` : "gruppe.json");
    const daten = text === null ? {} : (JSON.parse(text) as Record<string, unknown>);
    return { behalten: daten["klackerlo:modus:v1"] === "abschrift", ende: JSON.stringify(ende) };
  } finally {
    try {
      process.kill(-probe.pid(), "SIGKILL");
    } catch {
      // The group has ended.
    }
    await probe.beenden();
    umgebung.aufraeumen();
  }
}

describe.each(["bridge", "page"] as Weg[])("a change made through the %s", (weg) => {
  it.each(SIGNALE)(
    "is kept when %s reaches the whole process group",
    async (signal) => {
      const faelle = ABSTAENDE.flatMap((abstand) => Array.from({ length: RUNDEN }, () => abstand));
      const verloren: Record<number, number> = Object.fromEntries(ABSTAENDE.map((a) => [a, 0]));
      const enden = new Set<string>();
      for (let i = 0; i < faelle.length; i += NEBENEINANDER) {
        const stapel = faelle.slice(i, i + NEBENEINANDER);
        const ergebnisse = await Promise.all(stapel.map((abstand) => einLeben(weg, signal, abstand)));
        ergebnisse.forEach((ergebnis, j) => {
          enden.add(ergebnis.ende);
          if (!ergebnis.behalten) verloren[stapel[j] ?? 0] = (verloren[stapel[j] ?? 0] ?? 0) + 1;
        });
      }
      // Lost per delay in ms, out of RUNDEN each.
      expect(verloren).toEqual(Object.fromEntries(ABSTAENDE.map((a) => [a, 0])));
      expect([...enden]).toEqual([JSON.stringify({ code: 0, signal: null })]);
    },
    RUNDEN * ABSTAENDE.length * 4000 + 30000,
  );
});
