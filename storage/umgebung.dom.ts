// What the file backend needs from the page: its timer and the moments the page is left.
import type { DateiUmgebung } from "./dateiablage.js";

/** The page's timer, and listeners for a hidden document and for "pagehide". */
export function seitenUmgebung(): DateiUmgebung {
  return {
    wecker: {
      stellen: (ms, rueckruf) => window.setTimeout(rueckruf, ms),
      abstellen: (handle) => window.clearTimeout(handle as number),
    },
    beimVerlassen(rueckruf) {
      // These listeners live as long as the page; a page life opens one child only.
      document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "hidden") rueckruf();
      });
      window.addEventListener("pagehide", rueckruf);
    },
  };
}
