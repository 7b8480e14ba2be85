// The frame around the areas: the tabs of the three areas and of the start page, the stage that
// holds the practice screen, and the sheet's look per area. It draws; the controller decides.
import { element, gefunden } from "../../profiles/el.dom.js";
import { type Modus, istModus } from "../bereiche/index.dom.js";
import { type Startseite, startseiteBauen } from "../startseite/index.dom.js";

/** What the frame's buttons ask for. */
export interface RahmenHandlungen {
  bereichOeffnen(modus: Modus): void;
  startseiteZeigen(): void;
  blattLeeren(): void;
}

/** The tabs, the stage and the start page's place. */
export class Rahmen {
  private readonly startseite = element("startseite");
  private readonly knopfStart = element("knopf-start");
  private readonly knopfLeeren = element("knopf-leeren");
  private readonly blatt = element("blatt");
  private readonly buehne = gefunden(document.querySelector<HTMLElement>("main.buehne"), "buehne");
  private readonly rubriken = [...document.querySelectorAll<HTMLElement>(".rubrik")];

  /** Connects the tabs and the "Blatt leeren" button. */
  constructor(handlungen: RahmenHandlungen) {
    for (const knopf of this.rubriken) {
      const modus = knopf.dataset.modus;
      if (modus == null) continue;
      knopf.addEventListener("click", () => {
        if (istModus(modus)) handlungen.bereichOeffnen(modus);
      });
    }
    this.knopfStart.addEventListener("click", () => handlungen.startseiteZeigen());
    this.knopfLeeren.addEventListener("click", () => handlungen.blattLeeren());
  }

  /** Marks the area's tab and gives the sheet the area's look. */
  bereichZeigen(modus: Modus): void {
    for (const knopf of this.rubriken) knopf.classList.toggle("an", knopf.dataset.modus === modus);
    this.knopfLeeren.hidden = modus !== "frei";
    this.blatt.classList.toggle("frei", modus === "frei");
    this.blatt.classList.toggle("abschrift", modus === "abschrift");
  }

  /** Hides the start page and shows the practice screen. */
  buehneZeigen(): void {
    this.startseite.hidden = true;
    this.buehne.hidden = false;
    this.knopfStart.classList.remove("an");
  }

  /** Hides the practice screen and draws the start page, with the card of the child's way. */
  startseiteZeigen(inhalt: Startseite, weg?: HTMLElement): void {
    this.buehne.hidden = true;
    this.startseite.hidden = false;
    for (const knopf of this.rubriken) knopf.classList.remove("an");
    this.knopfStart.classList.add("an");
    startseiteBauen(this.startseite, inhalt, weg);
  }

  /** The start page is shown. */
  get aufStartseite(): boolean {
    return !this.startseite.hidden;
  }
}
