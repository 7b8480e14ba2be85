// One program per user: the program that holds the data folder's lock is the only one that
// touches its files. A second start raises the first over the session bus they share and
// ends; where it cannot (another login's bus, no bus, a first copy that does not answer),
// it says so in a window of its own and touches nothing.
import { spawn } from "node:child_process";
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  Probe,
  frischeUmgebung,
  sitzungsbusStarten,
  xBefehl,
  xvfbStarten,
  type Sitzungsbus,
  type Umgebung,
  type Xvfb,
} from "./harness.js";

let xvfb: Xvfb;
let busA: Sitzungsbus;
let busB: Sitzungsbus;
beforeAll(async () => {
  xvfb = await xvfbStarten();
  busA = await sitzungsbusStarten();
  busB = await sitzungsbusStarten();
});
afterAll(async () => {
  await busA?.stoppen();
  await busB?.stoppen();
  await xvfb?.stoppen();
});

async function fensterZahl(): Promise<number> {
  const ids = await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Klackerlo$"]).catch(() => "");
  return ids.trim() === "" ? 0 : ids.trim().split("\n").length;
}

interface Zweite {
  /** Resolves with the exit code and the time from the start in ms. */
  ende: Promise<{ code: number | null; ms: number }>;
  /** Resolves with the text of the notice window and the time from the start in ms. */
  hinweis: Promise<{ text: string; ms: number }>;
  /** Everything written to standard output. */
  ausgabe(): string;
  /** Ends standard input, which closes the notice window. */
  schliessen(): void;
}

function zweiteStarten(umgebung: Umgebung, bus: string): Zweite {
  const anfang = Date.now();
  const zweite = spawn(process.env["KLACKERLO_PROBE"] ?? "", [], {
    env: {
      PATH: process.env["PATH"] ?? "",
      DISPLAY: xvfb.display,
      HOME: umgebung.home,
      XDG_DATA_HOME: umgebung.daten,
      NO_AT_BRIDGE: "1",
      DBUS_SESSION_BUS_ADDRESS: bus,
    },
    stdio: ["pipe", "pipe", "inherit"],
  });
  let ausgabe = "";
  const hinweis = new Promise<{ text: string; ms: number }>((erfuellen) => {
    zweite.stdout.on("data", (d: Buffer) => {
      ausgabe += d.toString();
      for (const zeile of ausgabe.split("\n")) {
        if (!zeile.includes('"schon-offen"')) continue;
        erfuellen({ text: (JSON.parse(zeile) as { text: string }).text, ms: Date.now() - anfang });
      }
    });
  });
  const ende = new Promise<{ code: number | null; ms: number }>((r) =>
    zweite.on("exit", (code) => r({ code, ms: Date.now() - anfang })),
  );
  return { ende, hinweis, ausgabe: () => ausgabe, schliessen: () => zweite.stdin.end() };
}

// Name, inode, size, time and mode of every entry of the data folder.
function bestand(umgebung: Umgebung): string[] {
  return readdirSync(umgebung.appDaten)
    .filter((name) => name !== "webkit")
    .sort()
    .map((name) => {
      const s = statSync(join(umgebung.appDaten, name));
      return [name, s.ino, s.size, s.mtimeMs, s.ctimeMs, s.mode].join(" ");
    });
}

const SETZEN = (wert: string) => `
  const s = await store.load("einmal.json", { autoSave: false, defaults: {} });
  await s.set("k", "${wert}");
  await s.save();`;

it("over a shared session bus a second start raises the running window and ends at once", async () => {
  const umgebung = frischeUmgebung();
  const erste = await Probe.starten(xvfb, umgebung, { DBUS_SESSION_BUS_ADDRESS: busA.adresse });
  try {
    const aktiviert = erste.aktiviert();
    const zweite = zweiteStarten(umgebung, busA.adresse);
    const ende = await zweite.ende;
    expect(ende.code).toBe(0);
    expect(ende.ms).toBeLessThan(3000);
    expect(zweite.ausgabe()).toBe("");
    await aktiviert;
    expect(await fensterZahl()).toBe(1);
    // The first copy goes on as before.
    expect(await erste.js("return document.title")).toBe("Klackerlo");
    expect(await erste.schliessen()).toEqual({ code: 0, signal: null });

    // Once the first copy has ended, a start opens a window again.
    const dritte = await Probe.starten(xvfb, umgebung, { DBUS_SESSION_BUS_ADDRESS: busA.adresse });
    expect(await dritte.schliessen()).toEqual({ code: 0, signal: null });
  } finally {
    await erste.beenden();
    umgebung.aufraeumen();
  }
});

describe("a second start that cannot raise the first says so and touches no file", () => {
  it.each([
    ["of another login, with a session bus of its own", () => busB.adresse, false],
    ["without a session bus", () => "disabled:", false],
    ["while the first copy is stopped and cannot answer", () => busA.adresse, true],
  ])("%s", async (_, bus, anhalten) => {
    const umgebung = frischeUmgebung();
    const erste = await Probe.starten(xvfb, umgebung, { DBUS_SESSION_BUS_ADDRESS: busA.adresse });
    try {
      await erste.storeClient(SETZEN("eins"));
      const vorher = bestand(umgebung);
      if (anhalten) process.kill(erste.pid(), "SIGSTOP");
      const zweite = zweiteStarten(umgebung, bus());
      const hinweis = await Promise.race([
        zweite.hinweis,
        zweite.ende.then((e) => {
          throw new Error("the second start ended without a notice: " + JSON.stringify(e));
        }),
      ]);
      expect(hinweis.text).toContain("Klackerlo ist schon offen.");
      // A stopped first copy holds the second up for two seconds at most.
      expect(hinweis.ms).toBeLessThan(anhalten ? 4500 : 2500);
      if (anhalten) process.kill(erste.pid(), "SIGCONT");
      expect(await fensterZahl()).toBe(2);
      zweite.schliessen();
      expect((await zweite.ende).code).toBe(0);
      expect(bestand(umgebung)).toEqual(vorher);

      // The first copy keeps the files to itself.
      await erste.storeClient(SETZEN("zwei"));
      expect(await erste.schliessen()).toEqual({ code: 0, signal: null });
      expect(umgebung.datei("einmal.json")).toBe('{\n  "k": "zwei"\n}');
    } finally {
      try {
        process.kill(erste.pid(), "SIGCONT");
      } catch {
        // It has ended.
      }
      await erste.beenden();
      umgebung.aufraeumen();
    }
  });
});
