// The sheet in the real window at the sizes a family meets: whole lines, none cut at an edge,
// no key label cut, and no page scroll bar, for lessons and the copy at size factors 1 to 2.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, expect, it } from "vitest";
import { ABWARTEN, Probe, frischeUmgebung, xBefehl, xvfbStarten, type Xvfb } from "../../shell/tests/window/harness.js";

let xvfb: Xvfb;
beforeAll(async () => {
  xvfb = await xvfbStarten();
});
afterAll(async () => {
  await xvfb?.stoppen();
});

const ANLEGEN = `
  ${ABWARTEN('document.getElementById("kinderwahl")?.hidden === false')}
  document.getElementById("kinderwahl-name").value = "Lea";
  document.getElementById("kinderwahl-neu").requestSubmit();
  ${ABWARTEN('document.getElementById("startseite")?.hidden === false')}`;

// Whole lines inside both the line area and the window, lines cut at an edge, the whole lines
// the area has room for, the page's scroll extent and the key labels wider than their keys.
const MESSEN = `
  await new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(f)));
  const zeilen = document.getElementById("zeilen");
  const r = zeilen.getBoundingClientRect();
  const oben = Math.max(0, r.top + zeilen.clientTop);
  const unten = Math.min(innerHeight, r.top + zeilen.clientTop + zeilen.clientHeight);
  const hoehe = parseFloat(getComputedStyle(zeilen).lineHeight);
  const bereich = document.createRange();
  bereich.selectNodeContents(zeilen.querySelector(".zeile") ?? zeilen);
  const linien = [];
  for (const b of [...bereich.getClientRects()].sort((a, c) => a.top - c.top)) {
    if (b.height < 2) continue;
    const letzte = linien[linien.length - 1];
    if (letzte != null && b.top < letzte.u - 2) letzte.u = Math.max(letzte.u, b.bottom);
    else linien.push({ o: b.top, u: b.bottom });
  }
  let ganz = 0, angeschnitten = 0;
  for (const l of linien) {
    if (l.o + 0.5 >= oben && l.u - 0.5 <= unten) ganz++;
    else if (l.u - 0.5 > oben && l.o + 0.5 < unten) angeschnitten++;
  }
  const blatt = zeilen.parentElement;
  const s = getComputedStyle(blatt);
  const raum = blatt.clientHeight - parseFloat(s.paddingTop) - parseFloat(s.paddingBottom) -
    document.getElementById("blatt-fuss").offsetHeight - (parseFloat(s.rowGap) || 0);
  const tasten = [...document.querySelectorAll(".taste")].filter((t) => {
    const b = document.createRange();
    b.selectNodeContents(t);
    const text = b.getBoundingClientRect();
    const taste = t.getBoundingClientRect();
    return taste.height > 0 && (text.left < taste.left - 0.5 || text.right > taste.right + 0.5);
  }).map((t) => t.textContent);
  const seite = document.scrollingElement;
  return { ganz, angeschnitten, platz: Math.floor(raum / hoehe + 0.01), rollt: seite.scrollHeight > innerHeight || seite.scrollWidth > innerWidth, tasten, breite: innerWidth, hoehe: innerHeight };`;

const GROESSEN: [number, number, number, number][] = [
  [900, 640, 1, 3],
  [900, 640, 2, 2],
  [900, 760, 1, 3],
  [1024, 768, 1, 3],
  [1280, 820, 1, 3],
  [1280, 820, 1.4, 2],
  [1280, 820, 2, 2],
  [1920, 1080, 1, 3],
];

it("shows whole lines at every size, cuts none and no key label, and the page never scrolls", async () => {
  const umgebung = frischeUmgebung();
  const bilder = process.env.BILDER_DIR ?? "/tmp/klackerlo-bilder";
  mkdirSync(bilder, { recursive: true });
  try {
    const probe = await Probe.starten(xvfb, umgebung);
    try {
      await probe.js(ANLEGEN);
      const fenster = (await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Klackerlo$"])).trim().split("\n")[0] ?? "";
      const gemessen: Record<string, unknown> = {};
      const erwartet: Record<string, unknown> = {};
      for (const [breite, hoehe, faktor, mindestens] of GROESSEN) {
        await probe.groesse(breite, hoehe);
        await probe.js(ABWARTEN(`innerWidth === ${breite} && innerHeight === ${hoehe}`));
        for (const modus of ["lektion", "abschrift"]) {
          await probe.js(`
            document.querySelector('.rubrik[data-modus="${modus}"]').click();
            document.documentElement.style.setProperty("--text-groesse", "${faktor}");
            if ("${modus}" === "abschrift") document.getElementById("knopf-fertig").click();`);
          const m = await probe.js<{ ganz: number; angeschnitten: number; platz: number; rollt: boolean; tasten: string[] }>(MESSEN);
          const name = `${breite}x${hoehe}-${faktor}-${modus}`;
          await xBefehl(xvfb, "import", ["-window", fenster, join(bilder, `fenster-zeilen-${name}.png`)]);
          // A lesson piece may be shorter than the room it has; a copy always fills its room.
          const zeilen = modus === "lektion" ? m.platz : m.ganz;
          gemessen[name] = { zeilen: zeilen >= mindestens ? "genug" : zeilen, angeschnitten: m.angeschnitten, rollt: m.rollt, tasten: m.tasten };
          erwartet[name] = { zeilen: "genug", angeschnitten: 0, rollt: false, tasten: [] };
          console.log(name, JSON.stringify(m));
          if (modus === "abschrift") await probe.js(`document.getElementById("knopf-fertig").click(); document.getElementById("dialog-ergebnis").close();`);
        }
      }
      expect(gemessen).toEqual(erwartet);
    } finally {
      await probe.beenden();
    }
  } finally {
    umgebung.aufraeumen();
  }
}, 120_000);
