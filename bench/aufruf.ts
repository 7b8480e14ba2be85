// The command line of the start-up and memory benchmarks: named values and engine variables.

/** The value after `--name`, else `standard`; without either the run stops. */
export function argument(name: string, standard?: string): string {
  const i = process.argv.indexOf("--" + name);
  const wert = i >= 0 ? process.argv[i + 1] : standard;
  if (wert === undefined) throw new Error("missing --" + name);
  return wert;
}

/** Every `--env NAME=WERT` of the command line, for the processes the benchmark starts. */
export function zusatzUmgebung(): Record<string, string> {
  const env: Record<string, string> = {};
  process.argv.forEach((a, i) => {
    const wert = process.argv[i + 1];
    if (a === "--env" && wert !== undefined) {
      const [name, ...rest] = wert.split("=");
      if (name !== undefined) env[name] = rest.join("=");
    }
  });
  return env;
}
