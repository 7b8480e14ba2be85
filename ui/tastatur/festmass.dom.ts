// The keyboard and the finger bar held at the size they lay themselves out to. An element
// whose size does not depend on its content contains its own layout and paint: a key that
// lights up or a finger's fill that grows then lays out and draws only itself. Without that,
// the engine lays out the whole stage for every such change and, drawing on the processor,
// repaints it (most of the window, for every keystroke). The size is measured anew whenever
// what it depends on changes: the window's size, the keyboard's rows, the loaded fonts, the
// keyboard shown or hidden.

/** Holds elements at their measured size; `messen()` takes the size anew. */
export class Festmass {
  private geplant = false;

  constructor(private readonly elemente: readonly HTMLElement[]) {
    window.addEventListener("resize", () => this.spaeterMessen());
    document.fonts.addEventListener("loadingdone", () => this.spaeterMessen());
  }

  /** Lets the elements lay themselves out freely once, then holds them at that size; an element not shown is left free. */
  messen(): void {
    for (const e of this.elemente) e.classList.remove("festmass");
    // Behind the start page there is nothing to measure, and reading a size would lay out
    // the page while it is being built.
    if (this.elemente.some((e) => e.closest("[hidden]") !== null)) return;
    // One layout for all of them: every size is read before any is set.
    const masse = this.elemente.map((e) => e.getBoundingClientRect());
    this.elemente.forEach((e, i) => {
      const mass = masse[i];
      if (mass == null || mass.width === 0 || mass.height === 0) return;
      e.style.setProperty("--fest-breite", mass.width + "px");
      e.style.setProperty("--fest-hoehe", mass.height + "px");
      e.classList.add("festmass");
    });
  }

  /** Measures before the next frame, once for a run of changes (a window being dragged larger). */
  spaeterMessen(): void {
    if (this.geplant) return;
    this.geplant = true;
    requestAnimationFrame(() => {
      this.geplant = false;
      this.messen();
    });
  }
}
