// Entry of the document: the start flow finds the child who practises, opens its storage
// and then loads the practice screen.
import { SPEICHERFEHLER_EREIGNIS, SPEICHERFEHLER_SATZ, seiteStarten } from "../profiles/index.dom.js";

// When the child's file keeps failing to save, the footer says so once for the parent; the
// program goes on from memory.
window.addEventListener(
  SPEICHERFEHLER_EREIGNIS,
  () => {
    const fuss = document.getElementById("fuss-satz");
    if (fuss == null) return;
    fuss.textContent = SPEICHERFEHLER_SATZ;
    fuss.dataset.fehler = "1";
  },
  { once: true },
);

void seiteStarten({
  bildschirmLaden: async () => (await import("./bildschirm.dom.js")).bildschirmZeigen(),
});
