// The host under signals, with its files' permissions, with a start that changes nothing,
// and with a page that tries to reach the network.
import { chmodSync, mkdirSync, statSync, writeFileSync } from "node:fs";
import { createServer, type Server } from "node:http";
import type { AddressInfo, Socket } from "node:net";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { Probe, frischeUmgebung, xvfbStarten, type Xvfb } from "./harness.js";

let xvfb: Xvfb;
beforeAll(async () => {
  xvfb = await xvfbStarten();
});
afterAll(async () => {
  await xvfb?.stoppen();
});

// Sets twenty values through the store client without saving them.
const ZWANZIG_WERTE = `
  const s = await store.load("signal.json", { autoSave: false, defaults: {} });
  for (let i = 0; i < 20; i++) await s.set("k" + i, "wert " + i);`;

function zwanzigGespeichert(text: string | null): boolean {
  if (text === null) return false;
  const daten = JSON.parse(text) as Record<string, string>;
  return Array.from({ length: 20 }, (_, i) => daten["k" + i] === "wert " + i).every(Boolean);
}

describe("signals", () => {
  it.each([
    ["SIGHUP", ["SIGHUP"]],
    ["SIGTERM followed by SIGHUP", ["SIGTERM", "SIGHUP"]],
    ["SIGINT followed by SIGTERM and SIGHUP", ["SIGINT", "SIGTERM", "SIGHUP"]],
  ] as Array<[string, NodeJS.Signals[]]>)("%s closes the window and saves every store", async (_, signale) => {
    const umgebung = frischeUmgebung();
    const probe = await Probe.starten(xvfb, umgebung);
    try {
      await probe.storeClient(ZWANZIG_WERTE);
      await new Promise((r) => setTimeout(r, 50));
      for (const signal of signale) {
        try {
          process.kill(probe.pid(), signal);
        } catch (fehler) {
          // A program that has already ended needs no further signal.
          if ((fehler as NodeJS.ErrnoException).code !== "ESRCH") throw fehler;
        }
        await new Promise((r) => setTimeout(r, 20));
      }
      expect(await probe.beendet).toEqual({ code: 0, signal: null });
      expect(zwanzigGespeichert(umgebung.datei("signal.json"))).toBe(true);
    } finally {
      await probe.beenden();
      umgebung.aufraeumen();
    }
  });
});

describe("privacy", () => {
  it("the data folder and every store file are for the child's own account only", async () => {
    const umgebung = frischeUmgebung();
    // Folder and file from an earlier version, open to everyone on the machine.
    mkdirSync(umgebung.appDaten, { recursive: true, mode: 0o755 });
    chmodSync(umgebung.appDaten, 0o755);
    writeFileSync(join(umgebung.appDaten, "klackerlo.json"), "{}", { mode: 0o644 });
    const probe = await Probe.starten(xvfb, umgebung);
    try {
      const modus = (name: string) => statSync(join(umgebung.appDaten, name)).mode & 0o777;
      expect(modus(".")).toBe(0o700);
      expect(modus("klackerlo.json")).toBe(0o600);
      await probe.storeClient(`
        const s = await store.load("kind-neu.json", { autoSave: false, defaults: {} });
        await s.set("k", "v");
        await s.save();`);
      expect(modus("kind-neu.json")).toBe(0o600);
      expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
    } finally {
      await probe.beenden();
      umgebung.aufraeumen();
    }
  });
});

describe("a start and a close without a change", () => {
  it("leave every store file untouched", async () => {
    const umgebung = frischeUmgebung();
    mkdirSync(umgebung.appDaten, { recursive: true });
    const liste = JSON.stringify({ kinder: [{ id: "ruhig00001", name: "Lea" }] });
    writeFileSync(join(umgebung.appDaten, "klackerlo.json"), JSON.stringify({ "klackerlo:kinder:v1": liste }));
    writeFileSync(join(umgebung.appDaten, "kind-ruhig00001.json"), '{"klackerlo:modus:v1": "lektion"}');
    const stand = () =>
      ["klackerlo.json", "kind-ruhig00001.json"].map((name) => {
        const s = statSync(join(umgebung.appDaten, name));
        return `${name} ${s.ino} ${s.mtimeMs} ${s.size}`;
      });
    const vorher = stand();
    const probe = await Probe.starten(xvfb, umgebung);
    try {
      await probe.js(`
        await new Promise((fertig) => {
          const pruefen = () => (document.getElementById("startseite")?.hidden === false ? fertig() : setTimeout(pruefen, 5));
          pruefen();
        });`);
      expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
      expect(stand()).toEqual(vorher);
    } finally {
      await probe.beenden();
      umgebung.aufraeumen();
    }
  });
});

describe("the network", () => {
  let server: Server;
  let adresse = "";
  const verbindungen: string[] = [];
  beforeAll(async () => {
    server = createServer((anfrage, antwort) => {
      verbindungen.push("request " + (anfrage.url ?? ""));
      antwort.end("da");
    });
    server.on("connection", (s: Socket) => verbindungen.push("connection " + String(s.remotePort)));
    server.on("upgrade", (anfrage, s: Socket) => {
      verbindungen.push("upgrade " + (anfrage.url ?? ""));
      s.destroy();
    });
    await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
    adresse = "127.0.0.1:" + String((server.address() as AddressInfo).port);
  });
  afterAll(async () => {
    await new Promise((r) => server.close(r));
  });

  it("is never reached from the page, while its own scheme, blob: and data: work", async () => {
    const umgebung = frischeUmgebung();
    const probe = await Probe.starten(xvfb, umgebung);
    try {
      const ergebnis = await probe.js<Record<string, string>>(`
        const ziel = "${adresse}";
        const versuch = async (name, tun) => {
          try { return [name, String(await tun())]; } catch (e) { return [name, "abgelehnt"]; }
        };
        const bild = (url) => new Promise((fertig) => {
          const b = new Image();
          b.onload = () => fertig("geladen");
          b.onerror = () => fertig("abgelehnt");
          b.src = url;
        });
        const sockel = (url) => new Promise((fertig) => {
          const w = new WebSocket(url);
          w.onopen = () => fertig("offen");
          w.onerror = () => fertig("abgelehnt");
        });
        const blob = URL.createObjectURL(new Blob(["aus dem Speicher"], { type: "text/plain" }));
        const liste = [
          await versuch("fetch http", () => fetch("http://" + ziel + "/fetch").then((r) => r.status)),
          await versuch("fetch https", () => fetch("https://" + ziel + "/fetch").then((r) => r.status)),
          await versuch("fetch HTTP", () => fetch("HTTP://" + ziel + "/gross").then((r) => r.status)),
          await versuch("xhr", () => new Promise((fertig, fehler) => {
            const x = new XMLHttpRequest();
            x.open("GET", "http://" + ziel + "/xhr");
            x.onload = () => fertig(x.status);
            x.onerror = () => fehler(new Error("x"));
            x.send();
          })),
          ["img", await bild("http://" + ziel + "/bild.png")],
          ["beacon", String(navigator.sendBeacon("http://" + ziel + "/beacon", "x"))],
          ["ws", await sockel("ws://" + ziel + "/ws")],
          ["wss", await sockel("wss://" + ziel + "/wss")],
          await versuch("own scheme", () => fetch("/index.html").then((r) => r.status)),
          await versuch("blob", () => fetch(blob).then((r) => r.text())),
          await versuch("data", () => fetch("data:text/plain,direkt").then((r) => r.text())),
          ["data img", await bild("data:image/gif;base64,R0lGODlhAQABAAAAACwAAAAAAQABAAA=")],
        ];
        const stil = document.createElement("link");
        stil.rel = "stylesheet";
        stil.href = "http://" + ziel + "/stil.css";
        document.head.append(stil);
        // A click on a link, in this window or a new one, is refused before any connection.
        for (const fenster of ["", "_blank"]) {
          const verweis = document.createElement("a");
          verweis.href = "http://" + ziel + "/verweis" + fenster;
          verweis.target = fenster;
          document.body.append(verweis);
          verweis.click();
          verweis.remove();
        }
        await new Promise((r) => setTimeout(r, 800));
        stil.remove();
        return Object.fromEntries(liste);`);
      expect(ergebnis).toMatchObject({
        "fetch http": "abgelehnt",
        "fetch https": "abgelehnt",
        "fetch HTTP": "abgelehnt",
        xhr: "abgelehnt",
        img: "abgelehnt",
        ws: "abgelehnt",
        wss: "abgelehnt",
        "own scheme": "200",
        blob: "aus dem Speicher",
        data: "direkt",
        "data img": "geladen",
      });
      expect(verbindungen).toEqual([]);
      expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
    } finally {
      await probe.beenden();
      umgebung.aufraeumen();
    }
  });
});
