// Taking a child along in the real window under Xvfb: a child who practised is saved through
// the desktop's save dialog, deleted, and loaded back from the file in the chooser; every key
// of the child's store file is what it was (see the harness's notes).
import { existsSync, mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, expect, it } from "vitest";
import { ABWARTEN, Probe, frischeUmgebung, xBefehl, xvfbStarten, type Xvfb } from "../../shell/tests/window/harness.js";

let xvfb: Xvfb;
beforeAll(async () => {
  xvfb = await xvfbStarten();
  await xBefehl(xvfb, "setxkbmap", ["-display", xvfb.display, "de"]);
});
afterAll(async () => {
  await xvfb?.stoppen();
});

async function bis<T>(was: string, pruefen: () => Promise<T | null> | T | null, ms = 15000): Promise<T> {
  const ende = Date.now() + ms;
  for (;;) {
    const wert = await pruefen();
    if (wert != null) return wert;
    if (Date.now() > ende) throw new Error("timed out waiting for " + was);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function fensterMitNamen(name: string): Promise<string | null> {
  const aus = await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", name]).catch(() => "");
  return aus.trim().split("\n")[0] || null;
}

// The child's store file as the store service keeps it: every key with its text.
async function kindDaten(probe: Probe, id: string): Promise<Record<string, unknown>> {
  return (await probe.storeClient(`
    const s = await store.load("kind-${id}.json", { autoSave: false, defaults: {} });
    return Object.fromEntries(await s.entries());`)) as Record<string, unknown>;
}

it("saves a child who practised, deletes it, loads the file back, and every key is as it was", async () => {
  const umgebung = frischeUmgebung();
  const ziel = join(umgebung.home, "Stick");
  mkdirSync(ziel, { recursive: true });
  const probe = await Probe.starten(xvfb, umgebung);
  try {
    // Lea practises a lesson piece; the keys go into her store file.
    const lea = (await probe.js(`
      ${ABWARTEN('document.getElementById("kinderwahl")?.hidden === false')}
      document.getElementById("kinderwahl-name").value = "Lea";
      document.getElementById("kinderwahl-neu").requestSubmit();
      ${ABWARTEN('document.getElementById("startseite")?.hidden === false')}
      document.querySelector('.rubrik[data-modus="lektion"]').click();
      return sessionStorage.getItem("klackerlo:aktives-kind");`)) as string;
    const fenster = await bis("the window", () => fensterMitNamen("^Klackerlo$"));
    const text = (await probe.js(`
      ${ABWARTEN('document.querySelectorAll("#zeilen .z").length > 0')}
      return [...document.querySelectorAll("#zeilen .z")].map((z) => z.textContent).join("");`)) as string;
    await xBefehl(xvfb, "xdotool", ["windowfocus", "--sync", fenster]);
    await probe.js(`
      const bis = Date.now() + 5000;
      while (!(document.hasFocus() && document.activeElement?.id === "eingabe") && Date.now() < bis) {
        await new Promise((f) => setTimeout(f, 20));
      }
      await new Promise((f) => setTimeout(f, 150));`);
    await xBefehl(xvfb, "xdotool", ["type", "--delay", "30", text.slice(0, 40)]);
    await probe.js(ABWARTEN('document.querySelectorAll("#zeilen .z.getippt, #zeilen .z.falsch").length >= 39'));

    // "Kind sichern …" flushes the pending writes and offers the file; the save dialog takes a path.
    await probe.js(`
      document.getElementById("knopf-einstellungen").click();
      document.getElementById("kind-sichern").click();`);
    const dialog = await bis("the save dialog", () => fensterMitNamen("^Kind sichern$"));
    const vorher = await kindDaten(probe, lea);
    expect(Object.keys(vorher)).toEqual(expect.arrayContaining(["klackerlo:statistik:v1", "klackerlo:modus:v1"]));
    const pfad = join(ziel, "Lea.klackerlo");
    await xBefehl(xvfb, "xdotool", ["windowfocus", "--sync", dialog]);
    await xBefehl(xvfb, "xdotool", ["key", "--clearmodifiers", "ctrl+a"]);
    await xBefehl(xvfb, "xdotool", ["type", "--delay", "20", pfad]);
    await xBefehl(xvfb, "xdotool", ["key", "--clearmodifiers", "Return"]);
    await bis("the saved file", () => (existsSync(pfad) ? true : null));
    const datei = JSON.parse(readFileSync(pfad, "utf8")) as { name: string; daten: Record<string, string> };
    expect(datei.name).toBe("Lea");
    expect(datei.daten).toEqual(vorher);

    // Lea is deleted in the chooser, which then greets as on a first start.
    await probe.js(`
      document.getElementById("dialog-einstellungen").close();
      document.getElementById("knopf-einstellungen").click();
      document.getElementById("kind-wechseln").click();`);
    await probe.neuGeladen();
    await probe.js(`
      ${ABWARTEN('document.getElementById("kinderwahl")?.hidden === false')}
      document.querySelector(".kind-karte .kind-loeschen").click();
      document.querySelector('#dialog-kind-loeschen button[value="loeschen"]').click();`);
    await probe.neuGeladen();
    expect(await kindDaten(probe, lea)).toEqual({});

    // The file comes back through "Kind laden …" under a new id with every key as it was.
    const geladen = (await probe.js(`
      ${ABWARTEN('document.getElementById("kinderwahl")?.hidden === false')}
      const eingabe = document.getElementById("kinderwahl-datei");
      const uebergabe = new DataTransfer();
      uebergabe.items.add(new File([${JSON.stringify(readFileSync(pfad, "utf8"))}], "Lea.klackerlo"));
      eingabe.files = uebergabe.files;
      eingabe.dispatchEvent(new Event("change", { bubbles: true }));
      ${ABWARTEN('document.getElementById("kinderwahl-meldung")?.hidden === false')}
      return {
        meldung: document.getElementById("kinderwahl-meldung").textContent,
        karten: [...document.querySelectorAll(".kind-karte")].map((k) => k.textContent),
      };`)) as { meldung: string; karten: string[] };
    expect(geladen.meldung).toBe("Lea ist geladen.");
    expect(geladen.karten).toEqual(["Lea"]);
    const liste = (await probe.storeClient(`
      const s = await store.load("klackerlo.json", { autoSave: false, defaults: {} });
      return JSON.parse(await s.get("klackerlo:kinder:v1"));`)) as { kinder: Array<{ id: string; name: string }> };
    expect(liste.kinder.map((k) => k.name)).toEqual(["Lea"]);
    const neu = liste.kinder[0]?.id ?? "";
    expect(neu).not.toBe(lea);
    expect(await kindDaten(probe, neu)).toEqual(vorher);
    expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
    expect(JSON.parse(umgebung.datei(`kind-${neu}.json`) ?? "{}")).toEqual(vorher);
  } finally {
    await probe.beenden();
    umgebung.aufraeumen();
  }
});
