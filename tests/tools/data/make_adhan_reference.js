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

const zeroAdjustments = { fajr: 0, sunrise: 0, dhuhr: 0, asr: 0, maghrib: 0, isha: 0 };

// The times of one day as the columns after the date; rule is adhan's high-latitude rule, or
// undefined for its default.
function timeColumns(lat, lon, zone, method, madhab, [y, m, d], rule) {
  const params = adhan.CalculationMethod[method]();
  params.madhab = adhan.Madhab[madhab];
  params.methodAdjustments = zeroAdjustments;
  params.rounding = adhan.Rounding.None;
  if (rule !== undefined) params.highLatitudeRule = adhan.HighLatitudeRule[rule];
  const times = new adhan.PrayerTimes(new adhan.Coordinates(lat, lon), new Date(y, m - 1, d), params);
  return [times.fajr, times.sunrise, times.dhuhr, times.asr, times.maghrib, times.isha].map((t) => clock(t, zone));
}

function dayText([y, m, d]) {
  return `${y}-${String(m).padStart(2, '0')}-${String(d).padStart(2, '0')}`;
}

function asrItem(madhab) {
  return madhab === 'Hanafi' ? 'Hanafi' : 'Shafii (standard)';
}

const lines = [
  '# Prayer times computed by the npm package adhan 4.4.6 (MIT licence, Batoul Apps,',
  '# https://github.com/batoulapps/adhan-js), an implementation independent of this program,',
  '# with its method adjustments set to zero and no rounding; local clock time at the fixed',
  '# time zone given. Written by make_adhan_reference.js beside this file.',
  'place;latitude;longitude;timezone;method;asr;date;fajr;sunrise;dhuhr;asr_time;maghrib;isha',
];
for (const [name, lat, lon, zone, method, item, madhab] of places) {
  for (const date of dates) {
    const cols = timeColumns(lat, lon, zone, method, madhab, date);
    lines.push([name, lat, lon, zone, item, asrItem(madhab), dayText(date), ...cols].join(';'));
  }
}

// Above 60 degrees north in summer twilight does not end, or ends late, and the night is short:
// Fajr and Isha come from adhan's high-latitude rules, each given here by the item of this
// program that names the same rule. adhan has no "no adjustment": the rows above have its
// default, the middle of the night, which changes none of their times. Its rules take the night
// from Sunset to the next day's Sunrise (this program: to the same day's Sunrise; the test takes
// the difference into account), and leave an Isha a fixed number of minutes after Maghrib
// (Umm al-Qura) as it is, where this program bounds it as well, so only methods with an Isha
// angle are here.
// On 21 June and 15 July twilight does not end at either place; on 10 September it ends, the
// seventh of the night moves Fajr and Isha, and the middle of the night leaves them. Days when
// twilight only just ends (late August, early September at Reykjavik) are not here: a time
// there moves by half a minute for a hundredth of a degree of the sun's declination, so such a
// row checks the sun's position, not the rules.
const highLatitudePlaces = [
  ['Helsinki', 60.1699, 24.9384, 3],
  ['Reykjavik', 64.1466, -21.9426, 0],
];
const highLatitudeMethods = [
  ['MuslimWorldLeague', 'Muslim World League (MWL)'],
  ['NorthAmerica', 'Islamic Society of North America (ISNA)'],
  ['Egyptian', 'Egyptian General Authority of Survey'],
  ['Karachi', 'University of Islamic Sciences, Karachi'],
  ['Kuwait', 'Kuwait'],
];
const highLatitudeRules = [
  ['MiddleOfTheNight', 'Middle Of Night'],
  ['SeventhOfTheNight', 'Seventh Of Night'],
  ['TwilightAngle', 'Angle/60th Of Night'],
];
const highLatitudeDates = [[2020, 6, 21], [2020, 7, 15], [2020, 9, 10]];

lines.push(
  '# Above 60 degrees north in summer, with the high-latitude rule in the last column (the item',
  '# of this program that names the rule adhan used).',
  'place;latitude;longitude;timezone;method;asr;date;fajr;sunrise;dhuhr;asr_time;maghrib;isha;high_latitude',
);
for (const [name, lat, lon, zone] of highLatitudePlaces) {
  for (const [method, item] of highLatitudeMethods) {
    for (const [rule, ruleItem] of highLatitudeRules) {
      for (const date of highLatitudeDates) {
        const cols = timeColumns(lat, lon, zone, method, 'Shafi', date, rule);
        lines.push([name, lat, lon, zone, item, asrItem('Shafi'), dayText(date), ...cols, ruleItem].join(';'));
      }
    }
  }
}
process.stdout.write(lines.join('\n') + '\n');
