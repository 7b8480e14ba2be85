import { accessSync, constants, readFileSync, readdirSync } from "node:fs";
import { afterAll, beforeAll, expect, it } from "vitest";
import { Probe, frischeUmgebung, xvfbStarten, type Xvfb } from "./harness.js";

// Without a graphics chip the engine draws in software: the program picks the
// shared-memory renderer and marks the page so it spares effects that are costly to draw
// that way. A renderer the user chose stays.
let xvfb: Xvfb;
beforeAll(async () => {
  xvfb = await xvfbStarten();
});
afterAll(async () => {
  await xvfb?.stoppen();
});

function grafikChip(): boolean {
  try {
    return readdirSync("/dev/dri").some((name) => {
      if (!name.startsWith("renderD")) return false;
      try {
        accessSync("/dev/dri/" + name, constants.R_OK | constants.W_OK);
        return true;
      } catch {
        return false;
      }
    });
  } catch {
    return false;
  }
}

// The environment of the probe's web process (its child named WebKitWebProcess).
function webProzessUmgebung(probe: Probe): Map<string, string> {
  for (const eintrag of readdirSync("/proc")) {
    if (!/^\d+$/.test(eintrag)) continue;
    try {
      const stat = readFileSync(`/proc/${eintrag}/stat`, "utf8");
      const eltern = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (eltern !== probe.pid() || !stat.includes("(WebKitWebProces")) continue;
      const paare = readFileSync(`/proc/${eintrag}/environ`, "utf8").split("\0").filter((p) => p.includes("="));
      return new Map(paare.map((p) => [p.slice(0, p.indexOf("=")), p.slice(p.indexOf("=") + 1)]));
    } catch {
      // Ended meanwhile.
    }
  }
  throw new Error("no web process below the probe");
}

it.each<{ name: string; env: Record<string, string>; renderer: string | undefined }>([
  { name: "the program's choice", env: {}, renderer: grafikChip() ? undefined : "1" },
  { name: "the user's own renderer", env: { WEBKIT_DISABLE_DMABUF_RENDERER: "0" }, renderer: "0" },
])("marks the page and picks the renderer by the graphics chip: $name", async ({ env, renderer }) => {
  const umgebung = frischeUmgebung();
  const probe = await Probe.starten(xvfb, umgebung, env);
  try {
    expect(await probe.js("return document.documentElement.dataset.grafik ?? null")).toBe(grafikChip() ? null : "software");
    const web = webProzessUmgebung(probe);
    expect(web.get("WEBKIT_DISABLE_DMABUF_RENDERER")).toBe(renderer);
    expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
  } finally {
    await probe.beenden();
    umgebung.aufraeumen();
  }
});
