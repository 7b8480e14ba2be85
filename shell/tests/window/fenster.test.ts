import { readdirSync, readFileSync } from "node:fs";
import { resolve } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { APP_ID, Probe, frischeUmgebung, xBefehl, xvfbStarten, type Umgebung, type Xvfb } from "./harness.js";

let xvfb: Xvfb;
beforeAll(async () => {
  xvfb = await xvfbStarten();
});
afterAll(async () => {
  await xvfb?.stoppen();
});

async function bis<T>(lesen: () => Promise<T>, fertig: (wert: T) => boolean, ms = 5000): Promise<T> {
  const ende = Date.now() + ms;
  for (;;) {
    const wert = await lesen();
    if (fertig(wert) || Date.now() > ende) return wert;
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Processes that still run with the given home folder: the program and its web processes.
function prozesseMitHome(home: string): number[] {
  const gefunden: number[] = [];
  for (const eintrag of readdirSync("/proc")) {
    if (!/^\d+$/.test(eintrag)) continue;
    try {
      const umgebung = readFileSync(`/proc/${eintrag}/environ`, "utf8").split("\0");
      if (umgebung.includes("HOME=" + home)) gefunden.push(Number(eintrag));
    } catch {
      // The process ended meanwhile or is not ours to read.
    }
  }
  return gefunden;
}

describe("the window", () => {
  let umgebung: Umgebung;
  let probe: Probe;
  beforeAll(async () => {
    umgebung = frischeUmgebung();
    probe = await Probe.starten(xvfb, umgebung);
  });
  afterAll(async () => {
    await probe?.beenden();
    umgebung?.aufraeumen();
  });

  it("opens centred at 1280 × 820 as the window main titled Klackerlo, with its icon", async () => {
    const f = await probe.fenster();
    expect(f).toMatchObject({
      titel: "Klackerlo",
      rolle: "main",
      breite: 1280,
      hoehe: 820,
      sichtbar: true,
      veraenderbar: true,
      dekoriert: true,
      symbolBreite: 32,
      symbolHoehe: 32,
      symbolAlpha: true,
      uri: "klackerlo://app/index.html",
    });
    expect(f.x).toBe((f.bildschirmBreite - 1280) / 2);
    expect(f.y).toBe((f.bildschirmHoehe - 820) / 2);

    // The X server and a window manager see the same.
    const ids = await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Klackerlo$"]);
    const id = ids.trim().split("\n")[0] ?? "";
    const info = await xBefehl(xvfb, "xwininfo", ["-id", id]);
    expect(info).toMatch(/Absolute upper-left X:\s+320\n/);
    expect(info).toMatch(/Absolute upper-left Y:\s+130\n/);
    expect(info).toMatch(/Width: 1280\n/);
    expect(info).toMatch(/Height: 820\n/);
    const hinweise = await xBefehl(xvfb, "xprop", ["-id", id, "WM_NORMAL_HINTS", "WM_WINDOW_ROLE", "_NET_WM_ICON", "WM_CLASS"]);
    expect(hinweise).toContain("program specified minimum size: 900 by 640");
    expect(hinweise).not.toContain("maximum size");
    expect(hinweise).toContain('WM_WINDOW_ROLE(STRING) = "main"');
    expect(hinweise).toMatch(/_NET_WM_ICON\(CARDINAL\) = \s*Icon \(32 x 32\)/);
    // Docks match the window to the installed desktop file by WM_CLASS: the application id.
    expect(hinweise).toContain(`WM_CLASS(STRING) = "${APP_ID}", "${APP_ID}"`);
    const eintrag = readFileSync(resolve(import.meta.dirname, `../../data/${APP_ID}.desktop`), "utf8");
    expect(eintrag).toContain(`\nStartupWMClass=${APP_ID}\n`);
  });

  it("cannot be made smaller than 900 × 640 but grows freely", async () => {
    await probe.groesse(500, 400);
    const klein = await bis(() => probe.fenster(), (f) => f.breite !== 1280);
    expect([klein.breite, klein.hoehe]).toEqual([900, 640]);
    expect([klein.minBreite, klein.minHoehe]).toEqual([900, 640]);
    await probe.groesse(1700, 1000);
    const gross = await bis(() => probe.fenster(), (f) => f.breite !== 900);
    expect([gross.breite, gross.hoehe]).toEqual([1700, 1000]);
    await probe.groesse(1280, 820);
  });

  it("hides the page while it is unmapped, as a window manager does with a minimised window", async () => {
    const ids = await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Klackerlo$"]);
    const id = ids.trim().split("\n")[0] ?? "";
    await probe.js(`globalThis.sichtwechsel = []; document.addEventListener("visibilitychange", () => globalThis.sichtwechsel.push(document.visibilityState));`);
    await xBefehl(xvfb, "xdotool", ["windowunmap", "--sync", id]);
    expect(await bis(() => probe.js<string>("return document.visibilityState"), (z) => z === "hidden")).toBe("hidden");
    await xBefehl(xvfb, "xdotool", ["windowmap", "--sync", id]);
    expect(await bis(() => probe.js<string[]>("return globalThis.sichtwechsel"), (w) => w.length >= 2)).toEqual(["hidden", "visible"]);
  });

  it("does not zoom the page by keyboard shortcuts", async () => {
    await probe.js(`globalThis.tasten = 0; document.addEventListener("keydown", (e) => { if (["+", "=", "-"].includes(e.key)) globalThis.tasten++; });`);
    const ids = await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Klackerlo$"]);
    const id = ids.trim().split("\n")[0] ?? "";
    await xBefehl(xvfb, "xdotool", ["windowfocus", "--sync", id]);
    await xBefehl(xvfb, "xdotool", ["key", "ctrl+plus", "ctrl+plus", "ctrl+equal", "ctrl+minus"]);
    const nachher = await bis(
      () => probe.js<[number, number, number]>("return [innerWidth, devicePixelRatio, globalThis.tasten]"),
      (w) => w[2] >= 4,
    );
    expect(nachher).toEqual([1280, 1, 4]);
  });

  it("serves every path with its type, the document for unknown paths, and no security policy", async () => {
    const antworten = await probe.js<Array<[string, number, string, string | null, boolean]>>(`
      const css = document.querySelector('link[rel="stylesheet"]')?.getAttribute("href") ?? "fehlt.css";
      const start = await (await fetch("/")).text();
      const pfade = ["/stimme/lauf-rund-1.mp3", css, "/gibt-es-nicht", "/", "/index.html",
                     "/logo.webp", "/mumpel/stufe-0.webp", "/vorschau.jpg", "/schrift/fredoka.woff2",
                     "/schrift/OFL-fredoka.txt", "/assets/"];
      const liste = [];
      for (const pfad of pfade) {
        const r = await fetch(pfad);
        const text = await r.clone().text();
        liste.push([pfad === css ? "css" : pfad, r.status, r.headers.get("content-type"),
                    r.headers.get("content-security-policy"), text === start]);
      }
      return liste;`);
    const erwartet: Array<[string, string, boolean]> = [
      ["/stimme/lauf-rund-1.mp3", "audio/mpeg", false],
      ["css", "text/css; charset=utf-8", false],
      ["/gibt-es-nicht", "text/html; charset=utf-8", true],
      ["/", "text/html; charset=utf-8", true],
      ["/index.html", "text/html; charset=utf-8", true],
      ["/logo.webp", "image/webp", false],
      ["/mumpel/stufe-0.webp", "image/webp", false],
      ["/vorschau.jpg", "image/jpeg", false],
      ["/schrift/fredoka.woff2", "application/font-woff", false],
      ["/schrift/OFL-fredoka.txt", "text/plain; charset=utf-8", false],
      ["/assets/", "text/html; charset=utf-8", true],
    ];
    expect(antworten).toEqual(erwartet.map(([pfad, typ, dokument]) => [pfad, 200, typ, null, dokument]));
    const herkunft = await probe.js(`return (await fetch("/")).headers.get("access-control-allow-origin")`);
    expect(herkunft).toBe("klackerlo://app");
    expect(await probe.js(`return document.querySelector('meta[http-equiv="Content-Security-Policy"]')`)).toBeNull();
  });

  it("offers the bridge to the document's top frame only", async () => {
    const sicht = await probe.js(`
      const rahmen = document.createElement("iframe");
      rahmen.srcdoc = "<p>innen</p>";
      document.body.append(rahmen);
      await new Promise((r) => rahmen.addEventListener("load", r, { once: true }));
      const innen = typeof rahmen.contentWindow.klackerloHost;
      rahmen.remove();
      return {
        oben: typeof globalThis.klackerloHost,
        innen,
        kanal: typeof globalThis.webkit?.messageHandlers?.klackerlo,
        ersetzbar: (() => { try { globalThis.klackerloHost = {}; } catch { /* strict */ } return globalThis.klackerloHost.aufrufen !== undefined; })(),
      };`);
    expect(sicht).toEqual({ oben: "object", innen: "undefined", kanal: "undefined", ersetzbar: true });
    await expect(probe.js(`return await klackerloHost.aufrufen("fenster.zaubern", {})`)).rejects.toThrow(
      "unknown command: fenster.zaubern",
    );
  });

  it("stays on its own origin and opens no other windows", async () => {
    const offen = await probe.js(`return window.open("https://example.org/", "_blank") === null`);
    expect(offen).toBe(true);
    await probe.js(`location.href = "https://example.org/"; await new Promise((r) => setTimeout(r, 500));`);
    expect((await probe.fenster()).uri).toBe("klackerlo://app/index.html");
    expect(await probe.js("return location.href")).toBe("klackerlo://app/index.html");
  });

  it("answers the store client through the real bridge, also after a reload", async () => {
    const vorher = await probe.storeClient(`
      const s = await store.load("fenster-test.json", { autoSave: false, defaults: {} });
      await s.set("text", "Grüße");
      await s.set("zahl", 7);
      const fehlt = await s.get("fehlt");
      return { text: await s.get("text"), fehlt: fehlt === undefined, weg: await s.delete("zahl"),
               alle: await s.entries() };`);
    expect(vorher).toEqual({ text: "Grüße", fehlt: true, weg: true, alle: [["text", "Grüße"]] });
    expect(umgebung.datei("fenster-test.json")).toBeNull();

    const geladen = probe.neuGeladen();
    await probe.js("location.reload()");
    await geladen;
    // The store outlives the page, and the new page's bridge works at once.
    const nachher = await probe.storeClient(`
      const s = await store.load("fenster-test.json", { autoSave: false, defaults: { neu: 1 } });
      const text = await s.get("text");
      await s.save();
      return { text, neu: await s.get("neu") };`);
    expect(nachher).toEqual({ text: "Grüße" });
    expect(umgebung.datei("fenster-test.json")).toBe('{\n  "text": "Grüße"\n}');
    await expect(probe.storeClient(`await store.load("../raus.json", { autoSave: false, defaults: {} })`)).rejects.toThrow(
      "plain file name",
    );
  });
});

describe("a crashed web process", () => {
  it("is replaced and the document loaded again, with the stores' memory intact", async () => {
    const umgebung = frischeUmgebung();
    const probe = await Probe.starten(xvfb, umgebung);
    try {
      await probe.storeClient(`
        const s = await store.load("absturz.json", { autoSave: false, defaults: {} });
        await s.set("k", "vor dem Absturz");`);
      const webProzess = readFileSync(`/proc/${probe.pid()}/task/${probe.pid()}/children`, "utf8")
        .trim()
        .split(" ")
        .map(Number)
        .find((pid) => readFileSync(`/proc/${pid}/comm`, "utf8").startsWith("WebKitWebProces"));
      expect(webProzess).toBeDefined();
      const geladen = probe.neuGeladen();
      process.kill(webProzess ?? -1, "SIGKILL");
      expect(await geladen).toBe("klackerlo://app/index.html");
      const wert = await probe.storeClient(`
        const s = await store.load("absturz.json", { autoSave: false, defaults: {} });
        return await s.get("k");`);
      expect(wert).toBe("vor dem Absturz");
      expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
    } finally {
      await probe.beenden();
      umgebung.aufraeumen();
    }
  });
});

describe("start-up", () => {
  it("fails with a message and a failure status when there is no display", async () => {
    const { spawn } = await import("node:child_process");
    const umgebung = frischeUmgebung();
    const kind = spawn(process.env["KLACKERLO_PROBE"] ?? "", [], {
      env: { PATH: process.env["PATH"] ?? "", HOME: umgebung.home, XDG_DATA_HOME: umgebung.daten },
      stdio: ["ignore", "ignore", "pipe"],
    });
    let fehler = "";
    kind.stderr.on("data", (d: Buffer) => (fehler += d.toString()));
    const code = await new Promise<number | null>((r) => kind.on("exit", (c) => r(c)));
    umgebung.aufraeumen();
    expect(code).toBe(1);
    expect(fehler).toBe("klackerlo: building the application failed: cannot open the display\n");
  });
});

describe("closing", () => {
  it("awaits the page's write-back, saves what was never saved and ends the process with 0", async () => {
    const umgebung = frischeUmgebung();
    const probe = await Probe.starten(xvfb, umgebung);
    try {
      await probe.storeClient(`
        const s = await store.load("kind-test.json", { autoSave: false, defaults: {} });
        await s.set("klackerlo:modus:v1", "lektion");
        globalThis.klackerloVorDemSchliessen = async () => {
          await new Promise((r) => setTimeout(r, 300));
          await s.set("spaet", "noch geschrieben");
        };`);
      expect(umgebung.datei("kind-test.json")).toBeNull();
      expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
      expect(umgebung.datei("kind-test.json")).toBe(
        '{\n  "klackerlo:modus:v1": "lektion",\n  "spaet": "noch geschrieben"\n}',
      );
      await new Promise((r) => setTimeout(r, 500));
      expect(prozesseMitHome(umgebung.home)).toEqual([]);
      expect(probe.stderr).not.toContain("failed to save");
    } finally {
      await probe.beenden();
      umgebung.aufraeumen();
    }
  });

  it("ends after the bounded wait when the page's write-back never finishes", async () => {
    const umgebung = frischeUmgebung();
    const probe = await Probe.starten(xvfb, umgebung);
    try {
      await probe.storeClient(`
        const s = await store.load("haengt.json", { autoSave: false, defaults: {} });
        await s.set("k", true);
        globalThis.klackerloVorDemSchliessen = () => new Promise(() => {});`);
      const anfang = Date.now();
      expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
      const dauer = Date.now() - anfang;
      expect(dauer).toBeGreaterThan(1500);
      expect(dauer).toBeLessThan(6000);
      expect(umgebung.datei("haengt.json")).toBe('{\n  "k": true\n}');
    } finally {
      await probe.beenden();
      umgebung.aufraeumen();
    }
  });

  it("keeps local storage from one run to the next", async () => {
    const umgebung = frischeUmgebung();
    try {
      const erste = await Probe.starten(xvfb, umgebung);
      await erste.js(`localStorage.setItem("klackerlo:test", "aus dem ersten Lauf"); sessionStorage.setItem("s", "1");`);
      expect(await erste.schliessen()).toEqual({ code: 0, signal: null });

      const zweite = await Probe.starten(xvfb, umgebung);
      const gelesen = await zweite.js(`return [localStorage.getItem("klackerlo:test"), sessionStorage.getItem("s")]`);
      expect(gelesen).toEqual(["aus dem ersten Lauf", null]);
      expect(await zweite.schliessen()).toEqual({ code: 0, signal: null });
    } finally {
      umgebung.aufraeumen();
    }
  });

  it("ends like a closed window on SIGTERM, saving every store", async () => {
    const umgebung = frischeUmgebung();
    const probe = await Probe.starten(xvfb, umgebung);
    try {
      await probe.storeClient(`
        const s = await store.load("term.json", { autoSave: false, defaults: {} });
        await s.set("k", "v");`);
      const pid = await probe.js("return 0");
      expect(pid).toBe(0);
      process.kill(probe.pid(), "SIGTERM");
      expect(await probe.beendet).toEqual({ code: 0, signal: null });
      expect(umgebung.datei("term.json")).toBe('{\n  "k": "v"\n}');
    } finally {
      await probe.beenden();
      umgebung.aufraeumen();
    }
  });
});
