// Entry of the document: the start flow finds the child who practises, opens its storage
// and then loads the practice screen.
import { seiteStarten } from "../profiles/index.dom.js";
import { SPEICHERFEHLER_EREIGNIS, SPEICHERFEHLER_SATZ, SPEICHERN_WIEDER_EREIGNIS } from "../storage/index.dom.js";
import type * as Bildschirm from "./bildschirm/bildschirm.dom.js";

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
  // A failed early fetch is reported where the screen is shown, not here.
  bildschirmVorladen: () => void bildschirmHolen().catch(() => undefined),
  bildschirmLaden: async () => (await bildschirmHolen()).bildschirmZeigen(),
});
