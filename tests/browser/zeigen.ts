// Screenshots of the page for looking at it by hand:
//   KLACKERLO_DIST=dist npx tsx tests/browser/zeigen.ts [breite]x[hoehe] ...
// Writes PNGs of the start page, each mode and the dialogs to BILDER_DIR. GRAFIK=software
// shows the page as the host marks it on a machine without a graphics chip.
import { harnessStarten } from "./harness.js";

const ID = "aaaaaaaaaa";
const groessen = (process.argv.slice(2).length > 0 ? process.argv.slice(2) : ["1280x820"]).map((g) => {
  const [width, height] = g.split("x").map(Number);
  return { width: width ?? 1280, height: height ?? 820 };
});

const h = await harnessStarten();
try {
  for (const groesse of groessen) {
    const name = (n: string) => `${n}-${groesse.width}x${groesse.height}`;
    const lokal = {
      "klackerlo:kinder:v1": JSON.stringify({ kinder: [{ id: ID, name: "Lea" }] }),
      [`klackerlo:kind:${ID}:fortschritt:v1`]: JSON.stringify({
        grund: { besteApm: 95, besteGenauigkeit: 0.98, laeufe: 6, geschafft: true },
        oberreihe: { besteApm: 70, besteGenauigkeit: 0.95, laeufe: 3, geschafft: false },
      }),
    };
    const seite = await h.oeffnen({ lokal, groesse });
    const grafik = process.env["GRAFIK"];
    if (grafik !== undefined) await seite.evaluate((g) => (document.documentElement.dataset["grafik"] = g), grafik);
    await seite.locator("#startseite").waitFor({ state: "visible" });
    await seite.waitForTimeout(300);
    await h.bildschirmfoto(seite, name("start"));
    await seite.locator('.rubrik[data-modus="lektion"]').click();
    const text = await seite.evaluate(() => [...document.querySelectorAll("#zeilen .z")].map((z) => z.textContent).join(""));
    await seite.keyboard.type(text.slice(0, 12));
    await seite.keyboard.type("x");
    await h.bildschirmfoto(seite, name("lektion"));
    await seite.locator('.rubrik[data-modus="frei"]').click();
    await seite.keyboard.type("Hallo Mumpel, heute tippe ich schon viel schneller.");
    await h.bildschirmfoto(seite, name("frei"));
    await seite.keyboard.press("Escape");
    await seite.locator("#dialog-ergebnis").waitFor({ state: "visible" });
    await h.bildschirmfoto(seite, name("ergebnis"));
    // The result ignores keys in its first second.
    await seite.waitForTimeout(1100);
    await seite.keyboard.press("Escape");
    await seite.locator('.rubrik[data-modus="abschrift"]').click();
    await h.bildschirmfoto(seite, name("abschrift"));
    await seite.locator("#saetze .satz:not(.pfeil)").last().click();
    await h.bildschirmfoto(seite, name("wahl"));
    await seite.keyboard.press("Escape");
    await seite.locator("#knopf-einstellungen").click();
    await h.bildschirmfoto(seite, name("einstellungen"));
    await seite.keyboard.press("Escape");
    await seite.locator('.rubrik[data-modus="lektion"]').click();
    await seite.locator("#saetze .satz:not(.pfeil)").last().click();
    await seite.locator("#wahl-gitter .satz").last().click();
    await seite.locator("#eigener-text").fill("Ein „schöner“ Text — mit Gedankenstrich.");
    await h.bildschirmfoto(seite, name("eigener"));
  }
} finally {
  await h.beenden();
}
