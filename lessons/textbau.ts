// The common frame of every exercise text: whole parts joined by single spaces.

/** The length every exercise text reaches before it stops growing. */
export const ZIELLAENGE = 140;

/** Collects whole parts and knows how long they are once joined by single spaces. */
export class Textbau {
  private readonly teile: string[] = [];
  private laenge = 0;

  /** Appends whole parts; a part is never cut. */
  anhaengen(...teile: readonly string[]): void {
    for (const teil of teile) {
      this.laenge += (this.teile.length > 0 ? 1 : 0) + teil.length;
      this.teile.push(teil);
    }
  }

  /** Whether the joined text is still shorter than `laenge`. */
  kuerzerAls(laenge: number): boolean {
    return this.laenge < laenge;
  }

  /** The parts joined by single spaces. */
  text(): string {
    return this.teile.join(" ");
  }
}
