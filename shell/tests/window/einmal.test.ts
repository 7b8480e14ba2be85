// One program per user: over a session bus a second start raises the first window and ends;
// without a bus every start runs on its own, as before.
import { spawn } from "node:child_process";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { Probe, frischeUmgebung, sitzungsbusStarten, xBefehl, xvfbStarten, type Sitzungsbus, type Xvfb } from "./harness.js";

let xvfb: Xvfb;
beforeAll(async () => {
  xvfb = await xvfbStarten();
});
afterAll(async () => {
  await xvfb?.stoppen();
});

async function fensterZahl(): Promise<number> {
  const ids = await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Klackerlo$"]).catch(() => "");
  return ids.trim() === "" ? 0 : ids.trim().split("\n").length;
}

describe("over a session bus", () => {
  let bus: Sitzungsbus;
  beforeAll(async () => {
    bus = await sitzungsbusStarten();
  });
  afterAll(async () => {
    await bus?.stoppen();
  });

  it("a second start raises the running window and ends at once without a window of its own", async () => {
    const umgebung = frischeUmgebung();
    const erste = await Probe.starten(xvfb, umgebung, { DBUS_SESSION_BUS_ADDRESS: bus.adresse });
    try {
      const aktiviert = erste.aktiviert();
      const zweite = spawn(process.env["KLACKERLO_PROBE"] ?? "", [], {
        env: {
          PATH: process.env["PATH"] ?? "",
          DISPLAY: xvfb.display,
          HOME: umgebung.home,
          XDG_DATA_HOME: umgebung.daten,
          NO_AT_BRIDGE: "1",
          DBUS_SESSION_BUS_ADDRESS: bus.adresse,
        },
        stdio: ["pipe", "pipe", "pipe"],
      });
      let ausgabe = "";
      zweite.stdout.on("data", (d: Buffer) => (ausgabe += d.toString()));
      const anfang = Date.now();
      const code = await new Promise<number | null>((r) => zweite.on("exit", (c) => r(c)));
      expect(code).toBe(0);
      expect(Date.now() - anfang).toBeLessThan(3000);
      expect(ausgabe).toBe("");
      await aktiviert;
      expect(await fensterZahl()).toBe(1);
      // The first copy goes on as before.
      expect(await erste.js("return document.title")).toBe("Klackerlo");
      expect(await erste.schliessen()).toEqual({ code: 0, signal: null });

      // Once the first copy has ended, a start opens a window again.
      const dritte = await Probe.starten(xvfb, umgebung, { DBUS_SESSION_BUS_ADDRESS: bus.adresse });
      expect(await dritte.schliessen()).toEqual({ code: 0, signal: null });
    } finally {
      await erste.beenden();
      umgebung.aufraeumen();
    }
  });
});

describe("without a session bus", () => {
  it("every start opens its own window, as before", async () => {
    const umgebung = frischeUmgebung();
    const erste = await Probe.starten(xvfb, umgebung);
    const zweite = await Probe.starten(xvfb, umgebung).catch(async (fehler: unknown) => {
      await erste.beenden();
      throw fehler;
    });
    try {
      expect(await fensterZahl()).toBe(2);
      expect(await zweite.schliessen()).toEqual({ code: 0, signal: null });
      expect(await erste.schliessen()).toEqual({ code: 0, signal: null });
    } finally {
      await zweite.beenden();
      await erste.beenden();
      umgebung.aufraeumen();
    }
  });
});
