/*
 * Holds the objectNames as inline constexpr strings, so several test files can include this header
 * and still share one definition of each. The raw names recur from window to window: Text1,
 * Option1, Command1 and Label3 each name different controls in different windows. A name therefore
 * only picks out a control once the window holding it is known, which is why tests always pass
 * both, as in get<QLabel>(w, EnglishToMetric::result). Button and result names also differ per
 * window, so nothing here may be carried over from one window to the next.
 */
#pragma once
// The objectNames of the conversion windows and their controls, one namespace per window, so that
// tests reach a control by what it is. `form` is the window's own name, `menuItem` the menu item
// that opens it.

// The entry box every window with conversion options has.
namespace ConversionWindow {
// The six unit windows below all name their entry box Text1, and so do WeightByVolume::cubicFeet
// and VolumeByWeight::pounds. That is why the shared tests can reach the input of all eight option
// windows through this one name.
inline constexpr const char* entry = "Text1";
} // namespace ConversionWindow

namespace EnglishToMetric {
// The tests pass form to Program::open, and after opening a window from the menu they compare it
// with the window's objectName().
inline constexpr const char* form = "Form30";
inline constexpr const char* menuItem = "mnuEngMet";
// Close is Command1 and Clear is Command2 here, and likewise in MetricToEnglish, CubicMeasure,
// ComputerUnits and both weight windows. SquareMeasure and Liquids swap the two, so always go
// through these names rather than the numbers.
inline constexpr const char* close = "Command1";
inline constexpr const char* clear = "Command2";
// The result is a label: Label3 here, Label2 in MetricToEnglish and Label4 in ComputerUnits. The
// tests read it with get<QLabel>.
inline constexpr const char* result = "Label3";
// MetricToEnglish reuses the same fifteen names Option1 to Option15 for its own conversions. A
// given number means a different option in each of the two windows.
inline constexpr const char* inchesToMillimeters = "Option1";
inline constexpr const char* inchesToCentimeters = "Option2";
inline constexpr const char* feetToMeters = "Option3";
inline constexpr const char* yardsToMeters = "Option4";
inline constexpr const char* milesToMeters = "Option5";
inline constexpr const char* milesToKilometers = "Option6";
inline constexpr const char* fluidOuncesToMilliliters = "Option7";
inline constexpr const char* pintsToLiters = "Option8";
inline constexpr const char* quartsToLiters = "Option9";
inline constexpr const char* gallonsToLiters = "Option10";
inline constexpr const char* grainsToGrams = "Option11";
inline constexpr const char* ouncesToGrams = "Option12";
inline constexpr const char* poundsToGrams = "Option13";
inline constexpr const char* poundsToKilograms = "Option14";
// Unlike the multiplying options, an empty entry here gives -17.78 rather than 0, since (0 - 32) ×
// 5 / 9 = -17.777…, shown to two decimals.
inline constexpr const char* fahrenheitToCelsius = "Option15";
inline constexpr const char* entry = "Text1";
} // namespace EnglishToMetric

namespace MetricToEnglish {
inline constexpr const char* form = "Form31";
inline constexpr const char* menuItem = "mnuMetEng";
inline constexpr const char* close = "Command1";
inline constexpr const char* clear = "Command2";
// The result is Label2 here, not Label3 as in EnglishToMetric.
inline constexpr const char* result = "Label2";
inline constexpr const char* millimetersToInches = "Option1";
inline constexpr const char* centimetersToInches = "Option2";
inline constexpr const char* metersToFeet = "Option3";
inline constexpr const char* metersToYards = "Option4";
inline constexpr const char* kilometersToFeet = "Option5";
inline constexpr const char* kilometersToMiles = "Option6";
inline constexpr const char* millilitersToFluidOunces = "Option7";
inline constexpr const char* litersToPints = "Option8";
inline constexpr const char* litersToQuarts = "Option9";
inline constexpr const char* litersToGallons = "Option10";
inline constexpr const char* gramsToGrains = "Option11";
inline constexpr const char* gramsToOunces = "Option12";
inline constexpr const char* gramsToPounds = "Option13";
inline constexpr const char* kilogramsToPounds = "Option14";
// An empty entry gives 32.00 here, since 0 × 9 / 5 + 32 = 32.
inline constexpr const char* celsiusToFahrenheit = "Option15";
inline constexpr const char* entry = "Text1";
} // namespace MetricToEnglish

namespace SquareMeasure {
// SquareMeasure and CubicMeasure share the names and meanings of their first eight options, from
// feetToInches to meterToDecimeter: squared in one window, cubed in the other.
inline constexpr const char* form = "Form14";
inline constexpr const char* menuItem = "mnuSquare";
// Clear comes first here, as Command1, the reverse of the English and metric windows.
inline constexpr const char* clear = "Command1";
inline constexpr const char* close = "Command2";
inline constexpr const char* result = "Label3";
inline constexpr const char* feetToInches = "Option1";
inline constexpr const char* inchesToFeet = "Option2";
inline constexpr const char* yardsToFeet = "Option3";
inline constexpr const char* feetToYards = "Option4";
inline constexpr const char* millimeterToCentimeter = "Option5";
inline constexpr const char* centimeterToMillimeter = "Option6";
inline constexpr const char* decimeterToMeter = "Option7";
inline constexpr const char* meterToDecimeter = "Option8";
inline constexpr const char* entry = "Text1";
} // namespace SquareMeasure

namespace CubicMeasure {
inline constexpr const char* form = "Form13";
inline constexpr const char* menuItem = "mnuCubic";
inline constexpr const char* close = "Command1";
inline constexpr const char* clear = "Command2";
// Like MetricToEnglish, the cubic window puts its result in Label2.
inline constexpr const char* result = "Label2";
inline constexpr const char* feetToInches = "Option1";
inline constexpr const char* inchesToFeet = "Option2";
inline constexpr const char* yardsToFeet = "Option3";
inline constexpr const char* feetToYards = "Option4";
inline constexpr const char* millimeterToCentimeter = "Option5";
inline constexpr const char* centimeterToMillimeter = "Option6";
inline constexpr const char* decimeterToMeter = "Option7";
inline constexpr const char* meterToDecimeter = "Option8";
// The gallon options are the two CubicMeasure adds beyond the squared set. In the tests
// inchesToGallons shows six decimals (231 gives 0.999931), while feetToGallons shows three (10
// gives 74.800).
inline constexpr const char* inchesToGallons = "Option9";
inline constexpr const char* feetToGallons = "Option10";
inline constexpr const char* entry = "Text1";
} // namespace CubicMeasure

namespace Liquids {
// The objectName is a word rather than the FormN pattern most windows here use, so reach the
// window only through this constant.
inline constexpr const char* form = "Liquid";
inline constexpr const char* menuItem = "mnuJoanna";
// Liquids also swaps Clear and Close, with Clear as Command1.
inline constexpr const char* clear = "Command1";
inline constexpr const char* close = "Command2";
inline constexpr const char* result = "Label3";
// In the tests, liquid results show no fixed decimals: 1 cup gives 0.25 quart, and 2.5 gallons
// give 20 pints.
inline constexpr const char* cupToPint = "Option1";
inline constexpr const char* pintToCup = "Option2";
inline constexpr const char* cupToQuart = "Option3";
inline constexpr const char* quartToCup = "Option4";
inline constexpr const char* pintToQuart = "Option5";
inline constexpr const char* quartToPint = "Option6";
inline constexpr const char* quartToGallon = "Option7";
inline constexpr const char* gallonToQuart = "Option8";
inline constexpr const char* pintToGallon = "Option9";
inline constexpr const char* gallonToPint = "Option10";
inline constexpr const char* entry = "Text1";
} // namespace Liquids

namespace ComputerUnits {
// The objectName does not follow the FormN pattern either.
inline constexpr const char* form = "CompFrm";
inline constexpr const char* menuItem = "mnuComputer";
inline constexpr const char* close = "Command1";
inline constexpr const char* clear = "Command2";
// The result here is Label4, unlike the other conversion windows.
inline constexpr const char* result = "Label4";
inline constexpr const char* bitToByte = "Option1";
inline constexpr const char* byteToBit = "Option2";
inline constexpr const char* byteToKilobyte = "Option3";
inline constexpr const char* kilobyteToByte = "Option4";
inline constexpr const char* kilobyteToMegabyte = "Option5";
inline constexpr const char* megabyteToKilobyte = "Option6";
inline constexpr const char* megabyteToGigabyte = "Option7";
inline constexpr const char* gigabyteToMegabyte = "Option8";
inline constexpr const char* kilobyteToBit = "Option9";
inline constexpr const char* bitToKilobyte = "Option10";
inline constexpr const char* bitToNibble = "Option11";
inline constexpr const char* nibbleToBit = "Option12";
inline constexpr const char* megabyteToByte = "Option13";
inline constexpr const char* byteToMegabyte = "Option14";
// In the tests, 1 gigabyte gives 1048576 kilobytes, and 1E308 overflows; the overflow test relies
// on that.
inline constexpr const char* gigabyteToKilobyte = "Option15";
inline constexpr const char* kilobyteToGigabyte = "Option16";
inline constexpr const char* entry = "Text1";
} // namespace ComputerUnits

namespace WeightByVolume {
// In the tests, this window multiplies the cubic feet typed in Text1 into pounds in Label3, with 2
// cubic feet of water giving 124.800. VolumeByWeight divides its Text1 pounds instead.
inline constexpr const char* form = "Form28";
inline constexpr const char* menuItem = "mnuSteel";
inline constexpr const char* close = "Command1";
inline constexpr const char* clear = "Command2";
inline constexpr const char* pounds = "Label3";
// Materials do not share option numbers with VolumeByWeight: steel is Option1 here but Option2
// there, and iron is Option6 here but Option1 there.
inline constexpr const char* steel = "Option1";
inline constexpr const char* water = "Option2";
inline constexpr const char* glass = "Option3";
inline constexpr const char* gasoline = "Option4";
inline constexpr const char* air = "Option5";
inline constexpr const char* iron = "Option6";
inline constexpr const char* aluminum = "Option7";
inline constexpr const char* lead = "Option8";
inline constexpr const char* oxygen = "Option9";
inline constexpr const char* pine = "Option10";
inline constexpr const char* oak = "Option11";
// The entry is named for what it holds, cubic feet, yet it is the same Text1 as
// ConversionWindow::entry.
inline constexpr const char* cubicFeet = "Text1";
} // namespace WeightByVolume

namespace VolumeByWeight {
inline constexpr const char* form = "Form9";
inline constexpr const char* menuItem = "mnuVbyW";
inline constexpr const char* close = "Command1";
inline constexpr const char* clear = "Command2";
// One choice here fills two labels: Label4 takes the cubic feet, and Label5 the cubic inches
// worked out from the feet as shown.
inline constexpr const char* cubicFeet = "Label4";
inline constexpr const char* cubicInches = "Label5";
// Iron is Option1 here, so the option numbers cannot be copied from WeightByVolume.
inline constexpr const char* iron = "Option1";
inline constexpr const char* steel = "Option2";
inline constexpr const char* aluminum = "Option3";
inline constexpr const char* lead = "Option4";
inline constexpr const char* water = "Option5";
inline constexpr const char* glass = "Option6";
inline constexpr const char* gasoline = "Option7";
inline constexpr const char* air = "Option8";
inline constexpr const char* oxygen = "Option9";
inline constexpr const char* pine = "Option10";
inline constexpr const char* oak = "Option11";
// The pounds entry is Text1, so the shared tests type into it through ConversionWindow::entry.
inline constexpr const char* pounds = "Text1";
} // namespace VolumeByWeight

namespace FishWeight {
// No option buttons are named for FishWeight. Its names pair a Find button with a set of text
// boxes for each of five fish.
inline constexpr const char* form = "Form26";
inline constexpr const char* menuItem = "mnuFish";
inline constexpr const char* bassFind = "Command1";
inline constexpr const char* troutFind = "Command2";
inline constexpr const char* sunfishFind = "Command3";
inline constexpr const char* walleyeFind = "Command4";
inline constexpr const char* pikeFind = "Command5";
// Close is Command6 here, after the five Find buttons, rather than Command1 or Command2.
inline constexpr const char* close = "Command6";
inline constexpr const char* tabs = "SSTab1";
inline constexpr const char* bassLength = "Text1";
inline constexpr const char* bassGirth = "Text2";
inline constexpr const char* bassWeight = "Text3";
inline constexpr const char* bassLengthCaption = "Text4";
inline constexpr const char* bassGirthCaption = "Text5";
inline constexpr const char* bassWeightCaption = "Text6";
inline constexpr const char* troutLength = "Text7";
inline constexpr const char* troutGirth = "Text8";
inline constexpr const char* troutWeight = "Text9";
inline constexpr const char* troutLengthCaption = "Text10";
inline constexpr const char* troutGirthCaption = "Text11";
inline constexpr const char* troutWeightCaption = "Text12";
// Sunfish, walleye and pike have no girth box, so their names advance by four text boxes per fish
// instead of six.
inline constexpr const char* sunfishLength = "Text13";
inline constexpr const char* sunfishWeight = "Text14";
inline constexpr const char* sunfishLengthCaption = "Text15";
inline constexpr const char* sunfishWeightCaption = "Text16";
inline constexpr const char* walleyeLength = "Text17";
inline constexpr const char* walleyeWeight = "Text18";
inline constexpr const char* walleyeLengthCaption = "Text19";
inline constexpr const char* walleyeWeightCaption = "Text20";
inline constexpr const char* pikeLength = "Text21";
inline constexpr const char* pikeWeight = "Text22";
inline constexpr const char* pikeLengthCaption = "Text23";
inline constexpr const char* pikeWeightCaption = "Text24";
} // namespace FishWeight

namespace Expansion {
// Expansion has no Clear button and no single entry. Each of its four groups (linear, area, volume
// and liquid) has its own size, change and result text boxes.
inline constexpr const char* form = "Form7";
// The menu item begins with a capital M, unlike the others, and must be used exactly as written.
inline constexpr const char* menuItem = "MnuExpand";
inline constexpr const char* close = "Command1";
inline constexpr const char* title = "Label1";
// Options 1 to 24 list the same eight materials in the same order three times, for linear, area
// and volume. Options 25 to 31 are the liquids.
inline constexpr const char* linearAluminum = "Option1";
inline constexpr const char* linearBrass = "Option2";
inline constexpr const char* linearConcrete = "Option3";
inline constexpr const char* linearCopper = "Option4";
inline constexpr const char* linearGlass = "Option5";
inline constexpr const char* linearIron = "Option6";
inline constexpr const char* linearLead = "Option7";
inline constexpr const char* linearSteel = "Option8";
inline constexpr const char* areaAluminum = "Option9";
inline constexpr const char* areaBrass = "Option10";
inline constexpr const char* areaConcrete = "Option11";
inline constexpr const char* areaCopper = "Option12";
inline constexpr const char* areaGlass = "Option13";
inline constexpr const char* areaIron = "Option14";
inline constexpr const char* areaLead = "Option15";
inline constexpr const char* areaSteel = "Option16";
inline constexpr const char* volumeAluminum = "Option17";
inline constexpr const char* volumeBrass = "Option18";
inline constexpr const char* volumeConcrete = "Option19";
inline constexpr const char* volumeCopper = "Option20";
inline constexpr const char* volumeGlass = "Option21";
inline constexpr const char* volumeIron = "Option22";
inline constexpr const char* volumeLead = "Option23";
inline constexpr const char* volumeSteel = "Option24";
inline constexpr const char* liquidAlcohol = "Option25";
inline constexpr const char* liquidBenzene = "Option26";
inline constexpr const char* liquidGlycerin = "Option27";
inline constexpr const char* liquidMercury = "Option28";
inline constexpr const char* liquidWater = "Option29";
inline constexpr const char* liquidSulfuricAcid = "Option30";
inline constexpr const char* liquidTurpentine = "Option31";
inline constexpr const char* tabs = "SSTab1";
inline constexpr const char* linearSize = "Text1";
inline constexpr const char* linearChange = "Text2";
// The results are text boxes, not labels; the option test reads them through get<QWidget>. There,
// linear steel with size 100 and change 50 gives 100.330.
inline constexpr const char* linearResult = "Text6";
inline constexpr const char* areaSize = "Text8";
inline constexpr const char* areaChange = "Text9";
inline constexpr const char* areaResult = "Text10";
inline constexpr const char* volumeSize = "Text15";
inline constexpr const char* volumeChange = "Text16";
inline constexpr const char* volumeResult = "Text17";
inline constexpr const char* liquidVolume = "Text22";
inline constexpr const char* liquidChange = "Text23";
inline constexpr const char* liquidResult = "Text24";
} // namespace Expansion
