import { spawn, type ChildProcess } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, expect, it } from "vitest";
import { Probe, frischeUmgebung, xvfbStarten, type Xvfb } from "./harness.js";

// The desktop's light or dark preference reaches the page from a settings portal on a
// private session bus, and its changes follow.
let xvfb: Xvfb;
const prozesse: ChildProcess[] = [];
const ordner = mkdtempSync(join(tmpdir(), "klackerlo-bus-"));
beforeAll(async () => {
  xvfb = await xvfbStarten();
});
afterAll(async () => {
  for (const p of prozesse.reverse()) p.kill("SIGTERM");
  await xvfb?.stoppen();
  rmSync(ordner, { recursive: true, force: true });
});

function starten(befehl: string, argumente: string[], env: NodeJS.ProcessEnv, zeile: RegExp): Promise<[ChildProcess, string]> {
  const kind = spawn(befehl, argumente, { env, stdio: ["pipe", "pipe", "inherit"] });
  prozesse.push(kind);
  return new Promise((erfuellen, verwerfen) => {
    let text = "";
    kind.stdout?.on("data", (d: Buffer) => {
      text += d.toString();
      const treffer = text.match(zeile);
      if (treffer) erfuellen([kind, treffer[0]]);
    });
    kind.on("exit", () => verwerfen(new Error(befehl + " ended: " + text)));
  });
}

async function bis(probe: Probe, dunkel: boolean): Promise<boolean> {
  const ende = Date.now() + 5000;
  for (;;) {
    const jetzt = await probe.js<boolean>(`return matchMedia("(prefers-color-scheme: dark)").matches`);
    if (jetzt === dunkel || Date.now() > ende) return jetzt;
    await new Promise((r) => setTimeout(r, 100));
  }
}

it("follows the portal's color-scheme and its changes", async () => {
  // A bus of its own that starts no services, so nothing outlives the test.
  const konfiguration = join(ordner, "bus.conf");
  writeFileSync(
    konfiguration,
    `<busconfig><type>session</type><listen>unix:dir=${ordner}</listen>` +
      `<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>` +
      `<allow own="*"/><allow receive_type="method_call"/><allow receive_type="method_return"/>` +
      `<allow receive_type="error"/><allow receive_type="signal"/></policy></busconfig>`,
  );
  const [, adresse] = await starten(
    "dbus-daemon",
    ["--config-file=" + konfiguration, "--nofork", "--print-address=1"],
    process.env,
    /^\S+\n/,
  );
  const bus = { ...process.env, DBUS_SESSION_BUS_ADDRESS: adresse.trim() };
  const portalPfad = process.env["KLACKERLO_FAKE_PORTAL"] ?? "";
  const [portal] = await starten(portalPfad, ["1"], bus, /bereit\n/);

  const umgebung = frischeUmgebung();
  const probe = await Probe.starten(xvfb, umgebung, { DBUS_SESSION_BUS_ADDRESS: adresse.trim() });
  try {
    expect(await bis(probe, true)).toBe(true);
    portal.stdin?.write("2\n");
    expect(await bis(probe, false)).toBe(false);
    portal.stdin?.write("1\n");
    expect(await bis(probe, true)).toBe(true);
    expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
  } finally {
    await probe.beenden();
    umgebung.aufraeumen();
  }
});
