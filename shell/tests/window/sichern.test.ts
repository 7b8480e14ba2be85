// Saving a file the page offers as a download, in the real window: the desktop's save
// dialog, driven with xdotool, and the file it leaves (see the harness's notes).
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, expect, it } from "vitest";
import { Probe, frischeUmgebung, xBefehl, xvfbStarten, type Umgebung, type Xvfb } from "./harness.js";

let xvfb: Xvfb;
beforeAll(async () => {
  xvfb = await xvfbStarten();
});
afterAll(async () => {
  await xvfb?.stoppen();
});

const INHALT = '{\n  "format": "klackerlo-kind",\n  "name": "Mia",\n  "stufe": 3\n}\n';

// The page offers a file the way it offers a child: an object URL behind a link with a name.
function anbieten(probe: Probe, name: string, inhalt = INHALT, href?: string): Promise<unknown> {
  return probe.js(`
    const a = document.createElement("a");
    a.href = ${href === undefined ? `URL.createObjectURL(new Blob([${JSON.stringify(inhalt)}], { type: "application/octet-stream" }))` : JSON.stringify(href)};
    a.download = ${JSON.stringify(name)};
    document.body.append(a);
    a.click();
    a.remove();
    return null;`);
}

async function bis<T>(was: string, pruefen: () => Promise<T | null> | T | null, ms = 15000): Promise<T> {
  const ende = Date.now() + ms;
  for (;;) {
    const wert = await pruefen();
    if (wert != null) return wert;
    if (Date.now() > ende) throw new Error("timed out waiting for " + was);
    await new Promise((r) => setTimeout(r, 100));
  }
}

function dialogSuchen(): Promise<string | null> {
  return xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Kind sichern$"])
    .then((aus) => aus.trim().split("\n")[0] || null)
    .catch(() => null);
}

async function sichtbareFenster(): Promise<string[]> {
  const aus = await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", ""]).catch(() => "");
  return aus.trim().split("\n").filter(Boolean);
}

function bildschirmfoto(datei: string): Promise<void> {
  return new Promise((erfuellen, verwerfen) => {
    const kind = spawn("/usr/bin/import", ["-window", "root", datei], { env: { ...process.env, DISPLAY: xvfb.display } });
    kind.on("error", verwerfen);
    kind.on("exit", (code) => (code === 0 ? erfuellen() : verwerfen(new Error("import failed"))));
  });
}

// A home whose documents folder is "Dokumente", as the desktop's user folders name it.
function mitDokumenten(umgebung: Umgebung): string {
  const dokumente = join(umgebung.home, "Dokumente");
  mkdirSync(dokumente, { recursive: true });
  mkdirSync(join(umgebung.home, ".config"), { recursive: true });
  writeFileSync(join(umgebung.home, ".config/user-dirs.dirs"), 'XDG_DOCUMENTS_DIR="$HOME/Dokumente"\n');
  return dokumente;
}

function staging(umgebung: Umgebung): string[] {
  const ordner = join(umgebung.home, ".cache/de.klackerlo.Klackerlo/downloads");
  return existsSync(ordner) ? readdirSync(ordner) : [];
}

async function mitFenster(tun: (probe: Probe, umgebung: Umgebung, dokumente: string) => Promise<void>): Promise<void> {
  const umgebung = frischeUmgebung();
  const dokumente = mitDokumenten(umgebung);
  const probe = await Probe.starten(xvfb, umgebung);
  try {
    await tun(probe, umgebung, dokumente);
    expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
  } finally {
    await probe.beenden();
    umgebung.aufraeumen();
  }
}

async function tasten(fenster: string, ...tasten: string[]): Promise<void> {
  await xBefehl(xvfb, "xdotool", ["windowfocus", "--sync", fenster]);
  await xBefehl(xvfb, "xdotool", ["key", "--clearmodifiers", ...tasten]);
}

it("asks for a place in the documents folder under the suggested name and writes the file there", async () => {
  await mitFenster(async (probe, umgebung, dokumente) => {
    await anbieten(probe, "Mia.klackerlo");
    const dialog = await bis("the save dialog", dialogSuchen);
    // Give the dialog a moment to list the folder before it is photographed.
    await new Promise((r) => setTimeout(r, 700));
    const foto = process.env["KLACKERLO_FOTO"];
    if (foto) await bildschirmfoto(foto);
    // Enter takes the offered name in the offered folder.
    await tasten(dialog, "Return");
    const datei = join(dokumente, "Mia.klackerlo");
    await bis("the saved file", () => (existsSync(datei) ? true : null));
    expect(readFileSync(datei, "utf8")).toBe(INHALT);
    expect(readdirSync(dokumente)).toEqual(["Mia.klackerlo"]);
    expect(staging(umgebung)).toEqual([]);
  });
});

it("writes to a path typed into the dialog, replacing a file there only when asked to", async () => {
  await mitFenster(async (probe, umgebung) => {
    const ziel = join(umgebung.home, "Schule");
    mkdirSync(ziel);
    const pfad = join(ziel, "Mia für Frau Berg.klackerlo");
    await anbieten(probe, "Mia.klackerlo");
    const dialog = await bis("the save dialog", dialogSuchen);
    await tasten(dialog, "ctrl+a");
    await xBefehl(xvfb, "xdotool", ["type", "--delay", "20", pfad]);
    await tasten(dialog, "Return");
    await bis("the saved file", () => (existsSync(pfad) ? true : null));
    expect(readFileSync(pfad, "utf8")).toBe(INHALT);

    // The second time the file exists: the dialog asks before it replaces it.
    await anbieten(probe, "Mia.klackerlo", "neu");
    const zweiter = await bis("the save dialog", dialogSuchen);
    const vorher = (await sichtbareFenster()).length;
    await tasten(zweiter, "ctrl+a");
    await xBefehl(xvfb, "xdotool", ["type", "--delay", "20", pfad]);
    await tasten(zweiter, "Return");
    await bis("the question", async () => ((await sichtbareFenster()).length > vorher ? true : null));
    await new Promise((r) => setTimeout(r, 300));
    expect(readFileSync(pfad, "utf8")).toBe(INHALT);
    // The question's default answer replaces the file, in any language.
    await xBefehl(xvfb, "xdotool", ["key", "--clearmodifiers", "Return"]);
    await bis("the replaced file", () => (readFileSync(pfad, "utf8") === "neu" ? true : null));
    expect(readdirSync(ziel)).toEqual(["Mia für Frau Berg.klackerlo"]);
  });
});

it("writes nothing when the dialog is cancelled, and saves no download but the page's own", async () => {
  await mitFenster(async (probe, umgebung, dokumente) => {
    await anbieten(probe, "Mia.klackerlo");
    const dialog = await bis("the save dialog", dialogSuchen);
    await tasten(dialog, "Escape");
    await bis("the dialog to close", async () => ((await dialogSuchen()) == null ? true : null));
    expect(readdirSync(dokumente)).toEqual([]);
    expect(staging(umgebung)).toEqual([]);

    // Links to anything but the page's own object URLs never reach a dialog.
    for (const href of ["klackerlo://app/logo.webp", "data:text/plain,hallo", "https://example.org/x.klackerlo"]) {
      await anbieten(probe, "fremd.klackerlo", INHALT, href);
    }
    await new Promise((r) => setTimeout(r, 1500));
    expect(await dialogSuchen()).toBeNull();
    expect(readdirSync(dokumente)).toEqual([]);
    expect(readdirSync(umgebung.home).filter((n) => !n.startsWith("."))).toEqual(["Dokumente"]);
    expect(await probe.js("return location.href")).toBe("klackerlo://app/index.html");
  });
});
