// Entry of the document: the start flow finds the child who practises, opens its storage
// and then loads the practice screen.
import { schriftLaden, seiteFreigeben, seiteStarten } from "../profiles/index.dom.js";
import { SPEICHERFEHLER_EREIGNIS, SPEICHERFEHLER_SATZ, SPEICHERN_WIEDER_EREIGNIS } from "../storage/index.dom.js";
import { imHost } from "../storage/host.js";
import type * as Bildschirm from "./bildschirm/bildschirm.dom.js";
import { seiteBeschriften } from "./bildschirm/seitentexte.dom.js";

/** After this long the page is shown even if its start flow has not drawn a screen yet. */
const SPAETESTENS_ZEIGEN_MS = 2000;

// The footer says from the first paint where the numbers stay, also above the chooser.
seiteBeschriften(imHost());
// The font loads alongside the storage, so the first screen is laid out in it only once.
const schrift = schriftLaden();
// A start flow that fails or hangs never leaves the window empty.
setTimeout(() => seiteFreigeben(), SPAETESTENS_ZEIGEN_MS);

// While the child's file keeps failing to save, the footer says so for the parent; the
// program goes on from memory. Once a save works again, the footer's own line comes back.
let fussVorher: string | null = null;
window.addEventListener(SPEICHERFEHLER_EREIGNIS, () => {
  const fuss = document.getElementById("fuss-satz");
  if (fuss == null || fuss.dataset.fehler === "1") return;
  fussVorher = fuss.textContent;
  fuss.textContent = SPEICHERFEHLER_SATZ;
  fuss.dataset.fehler = "1";
});
window.addEventListener(SPEICHERN_WIEDER_EREIGNIS, () => {
  const fuss = document.getElementById("fuss-satz");
  if (fuss == null || fuss.dataset.fehler !== "1") return;
  fuss.textContent = fussVorher;
  delete fuss.dataset.fehler;
});

// The practice screen's module is fetched once per page life: its fetch starts as soon as the
// child is known and runs alongside the opening of the child's storage.
let bildschirmModul: Promise<typeof Bildschirm> | undefined;
const bildschirmHolen = () => (bildschirmModul ??= import("./bildschirm/bildschirm.dom.js"));

void seiteStarten({
  vorDemZeigen: schrift,
  // A failed early fetch is reported where the screen is shown, not here.
  bildschirmVorladen: () => void bildschirmHolen().catch(() => undefined),
  bildschirmLaden: async () => {
    const modul = await bildschirmHolen();
    // The screen draws the start page in this same task, so the page is laid out once, with it.
    seiteFreigeben();
    modul.bildschirmZeigen();
    // The moment the start page is drawn, for the start-up benchmark's timeline.
    performance.mark("start:bildschirm");
  },
}).finally(() => seiteFreigeben());
