// Writes adhan_reference_times.csv: prayer times from an independent implementation, the npm
// package "adhan" 4.4.6 (MIT licence, Batoul Apps), for the outside check of the calculator.
// Run with the package installed elsewhere:  NODE_PATH=<folder>/node_modules node make_adhan_reference.js
'use strict';
const adhan = require('adhan');

// Place, latitude, longitude, fixed time zone in hours, method, madhab.
const places = [
  ['Kuwait City', 29.3759, 47.9774, 3, 'Kuwait', 'Kuwait', 'Shafi'],
  ['Makkah', 21.4225, 39.8262, 3, 'UmmAlQura', 'Umm al-Qura, Makkah', 'Shafi'],
  ['Cairo', 30.0444, 31.2357, 2, 'Egyptian', 'Egyptian General Authority of Survey', 'Shafi'],
  ['Karachi', 24.8607, 67.0011, 5, 'Karachi', 'University of Islamic Sciences, Karachi', 'Hanafi'],
  ['New York', 40.7128, -74.006, -5, 'NorthAmerica', 'Islamic Society of North America (ISNA)', 'Shafi'],
  ['Istanbul', 41.0082, 28.9784, 3, 'MuslimWorldLeague', 'Muslim World League (MWL)', 'Shafi'],
  ['Jakarta', -6.2088, 106.8456, 7, 'MuslimWorldLeague', 'Muslim World League (MWL)', 'Hanafi'],
];
const dates = [[2020, 1, 15], [2020, 3, 20], [2020, 6, 14], [2020, 9, 22], [2020, 12, 21], [2024, 2, 29]];

function clock(date, zone) {
  const t = new Date(date.getTime() + zone * 3600000);
  const two = (n) => String(n).padStart(2, '0');
  return `${two(t.getUTCHours())}:${two(t.getUTCMinutes())}:${two(t.getUTCSeconds())}`;
}

const lines = [
  '# Prayer times computed by the npm package adhan 4.4.6 (MIT licence, Batoul Apps,',
  '# https://github.com/batoulapps/adhan-js), an implementation independent of this program,',
  '# with its method adjustments set to zero and no rounding; local clock time at the fixed',
  '# time zone given. Written by make_adhan_reference.js beside this file.',
  'place;latitude;longitude;timezone;method;asr;date;fajr;sunrise;dhuhr;asr_time;maghrib;isha',
];
for (const [name, lat, lon, zone, method, item, madhab] of places) {
  for (const [y, m, d] of dates) {
    const params = adhan.CalculationMethod[method]();
    params.madhab = adhan.Madhab[madhab];
    params.methodAdjustments = { fajr: 0, sunrise: 0, dhuhr: 0, asr: 0, maghrib: 0, isha: 0 };
    params.rounding = adhan.Rounding.None;
    const times = new adhan.PrayerTimes(new adhan.Coordinates(lat, lon), new Date(y, m - 1, d), params);
    const asrItem = madhab === 'Hanafi' ? 'Hanafi' : 'Shafii (standard)';
    const day = `${y}-${String(m).padStart(2, '0')}-${String(d).padStart(2, '0')}`;
    const cols = [times.fajr, times.sunrise, times.dhuhr, times.asr, times.maghrib, times.isha].map((t) => clock(t, zone));
    lines.push([name, lat, lon, zone, item, asrItem, day, ...cols].join(';'));
  }
}
process.stdout.write(lines.join('\n') + '\n');
